// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
// Colours in and out of the main window: the colour places' context menus,
// the clipboard, dragged colours and files, and palette files.
#include "MainWindow.h"

#include "ColourConversion.h"
#include "ColourMime.h"
#include "ColourPanel.h"
#include "ColourText.h"
#include "Dialogs.h"
#include "ErrorBox.h"
#include "PaletteFile.h"

#include <QBuffer>
#include <QClipboard>
#include <QDropEvent>
#include <QGuiApplication>
#include <QImageWriter>
#include <QMenu>
#include <QMimeData>

namespace tintara {
namespace {

// Turns clipboard contents, drops and palette files into the window's colours and pictures, and
// its colours back into them. Incoming data is first asked for a colour through offeredColour; on
// a place that takes colours it ends in dropColourOn, while files go to openDroppedFiles. A drag
// passes through enter, move and drop in turn, and the drop works out place and colour afresh
// rather than keeping them from the move. Drop and menu work runs inside runHandler, so the
// methods behind the menu entries hold no error handling of their own.
QString qText(const std::string& text)
{
    return QString::fromStdString(text);
}

} // namespace

// Files are taken anywhere on the window; a colour only where carrying could drop one.
void MainWindow::dragEnterEvent(QDragEnterEvent* event)
{
    // Qt sends move events only to a widget that accepted the enter, so a colour is accepted here
    // wherever it comes in. Whether the spot beneath it takes colours is settled in dragMoveEvent.
    if (event->mimeData()->hasUrls() || offeredColour(*event->mimeData()))
        event->acceptProposedAction();
}

void MainWindow::dragMoveEvent(QDragMoveEvent* event)
{
    const std::optional<ColourPlace> place = colourPlaceAt(event->position().toPoint());
    // The same two cases as in dropEvent, so the cursor shows beforehand whether letting go here
    // would do something.
    if ((place && takesColours(*place) && offeredColour(*event->mimeData())) || event->mimeData()->hasUrls())
        event->acceptProposedAction();
    else
        event->ignore();
}

void MainWindow::dropEvent(QDropEvent* event)
{
    const QMimeData& data = *event->mimeData();
    const std::optional<ColourPlace> place = colourPlaceAt(event->position().toPoint());
    const std::optional<QColor> colour = offeredColour(data);
    // Colour goes before files: data that holds both recolours a place that takes colours, and is
    // opened as files anywhere else.
    if (place && takesColours(*place) && colour) {
        event->acceptProposedAction();
        // The lambda borrows place and colour by reference, so it relies on runHandler calling it
        // before returning.
        runHandler([&] { dropColourOn(*place, fromQColor(*colour)); });
    } else if (data.hasUrls()) {
        event->acceptProposedAction();
        const QList<QUrl> files = data.urls();
        runHandler([&] { openDroppedFiles(files); });
    }
}

void MainWindow::showColourMenu(ColourPlace place, QPoint globalPosition)
{
    // Read once and copied into both copy actions, so each puts on the clipboard the very colour
    // its caption shows.
    const Colour colour = colourAt(place);
    QMenu menu(this);
    menu.addAction(QStringLiteral("Copy %1").arg(qText(hexText(colour))), this,
                   [this, colour] { runHandler([&] { copyColour(colour, false); }); });
    menu.addAction(QStringLiteral("Copy %1").arg(qText(cssRgbText(colour))), this,
                   [this, colour] { runHandler([&] { copyColour(colour, true); }); });
    if (takesColours(place)) {
        QAction* pasteAction = menu.addAction(QStringLiteral("Paste colour"), this,
                                              [this, place] { runHandler([&] { pasteColourOn(place); }); });
        // Looked at only to enable the entry. pasteColourOn reads the clipboard again when chosen,
        // as another program may have changed it while the menu was open.
        const QMimeData* clipboard = QGuiApplication::clipboard()->mimeData();
        pasteAction->setEnabled(clipboard && offeredColour(*clipboard));
    }
    // These two act on the whole row of swatches, whichever one was clicked.
    if (place.kind == Place::Swatch) {
        menu.addSeparator();
        menu.addAction(QStringLiteral("Save swatches as palette\u2026"), this,
                       [this] { runHandler([&] { saveSwatchesAsPalette(); }); });
        menu.addAction(QStringLiteral("Load palette\u2026"), this, [this] { runHandler([&] { loadPalette(); }); });
    }
    // Returns only after the menu has closed, which is why the menu can live on the stack.
    menu.exec(globalPosition);
}

void MainWindow::copyColour(Colour colour, bool asCss)
{
    if (asCss) {
        QGuiApplication::clipboard()->setText(qText(cssRgbText(colour)));
        return;
    }
    // The clipboard takes ownership of the mime data, so it is not deleted here.
    QGuiApplication::clipboard()->setMimeData(colourMimeData(toQColor(colour)));
}

void MainWindow::pasteColourOn(ColourPlace place)
{
    const QMimeData* clipboard = QGuiApplication::clipboard()->mimeData();
    // A missing clipboard and one without a colour both end as nullopt and change nothing. The
    // place is not checked here: showColourMenu offers the entry only where takesColours holds.
    if (const std::optional<QColor> colour = clipboard ? offeredColour(*clipboard) : std::nullopt)
        dropColourOn(place, fromQColor(*colour));
}

// Takes what the clipboard holds: a picture into the view, a file as if
// dropped, a colour as if picked. Anything else changes nothing.
void MainWindow::paste()
{
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (!data)
        return;
    const QString name = QStringLiteral("clipboard image");
    // Pictures are tried before files, colours and text, so a picture copied along with its
    // address arrives as a picture. The first image format listed wins, and its bytes are handed
    // on as they are, not decoded.
    for (const QString& format : data->formats()) {
        if (format.startsWith(QLatin1String("image/"))) {
            showPictureBytes(data->data(format), name);
            return;
        }
    }
    if (data->hasImage()) { // a picture only in Qt's own form: passed on as PNG
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter(&buffer, "png").write(qvariant_cast<QImage>(data->imageData()));
        showPictureBytes(png, name);
        return;
    }
    if (data->hasUrls()) {
        openDroppedFiles(data->urls());
        return;
    }
    if (const std::optional<QColor> colour = offeredColour(*data)) {
        takeColour(fromQColor(*colour));
        return;
    }
    const QString text = data->text().trimmed();
    if (text.startsWith(QLatin1Char('/')))
        openDroppedFiles({QUrl::fromLocalFile(text)});
    else if (text.startsWith(QLatin1String("file:")))
        openDroppedFiles({QUrl(text)});
}

void MainWindow::saveSwatchesAsPalette()
{
    if (!m_paletteSaveDialog->exec(this))
        return;
    QString fileName = m_paletteSaveDialog->fileName();
    // The suffix is added before mayReplace asks, so the question concerns the file really
    // written: "sea" becomes "sea.gpl", while "sea.GPL" stays as it is.
    if (!fileName.endsWith(QLatin1String(".gpl"), Qt::CaseInsensitive))
        fileName += QStringLiteral(".gpl");
    if (!mayReplace(fileName, QStringLiteral("these swatches")))
        return;
    std::vector<Colour> colours;
    for (int i = 0; i < SwatchCount; ++i)
        colours.push_back(colourAt({Place::Swatch, i}));
    writePaletteFile(fileName, colours);
}

void MainWindow::loadPalette()
{
    if (!m_paletteOpenDialog->exec(this))
        return;
    const std::vector<Colour> colours = readPaletteFile(m_paletteOpenDialog->fileName());
    // Stops at the shorter of the two: a palette of three colours changes the first three swatches
    // and leaves the others, and colours beyond the last swatch are dropped.
    for (std::size_t i = 0; i < colours.size() && i < m_swatches.size(); ++i)
        showColour(*m_swatches[i], colours[i]);
}

} // namespace tintara
