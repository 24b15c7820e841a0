// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#include "ColourExchange.h"

#include "ClipboardReading.h"
#include "ColourConversion.h"
#include "ColourEntryDialog.h"
#include "ColourMime.h"
#include "ColourText.h"
#include "Dialogs.h"
#include "ErrorBox.h"
#include "MainWindowDesign.h"
#include "MixingChoice.h"
#include "ModelDisplay.h"
#include "ModelEditor.h"
#include "PaintMatching.h"
#include "PaletteFile.h"
#include "PicturePicking.h"
#include "ReplaceQuestion.h"

#include <QClipboard>
#include <QDropEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>
#include <QWidget>

#include <algorithm>
#include <climits>

namespace tintara {
namespace {

QString qText(const std::string& text)
{
    return QString::fromStdString(text);
}

QString paletteFilter()
{
    return ColourExchange::tr("GIMP Palette (*.gpl)") + QStringLiteral("|*.gpl");
}

// What the window says after loading a palette of that many colours into the
// swatches, when the counts differ; empty when every swatch took one colour
// and none was left over.
QString paletteLoadText(std::size_t paletteColours)
{
    const int colours = static_cast<int>(std::min<std::size_t>(paletteColours, INT_MAX));
    if (paletteColours == SwatchCount)
        return {};
    if (paletteColours == 0)
        return ColourExchange::tr("The palette holds no colours");
    if (paletteColours < SwatchCount)
        return ColourExchange::tr("Loaded %n colours into the first %n swatches", nullptr,
                                           colours);
    return ColourExchange::tr("Loaded the first %1 of %n colours", nullptr, colours)
        .arg(SwatchCount);
}

// What a colour place takes from the clipboard, and what Ctrl+V takes: a
// picture, files, then a colour or text.
const QStringList ColourFormats{QStringLiteral("application/x-color"), QStringLiteral("text/plain")};
const QStringList PasteFormats{QStringLiteral("image/*"), QStringLiteral("text/uri-list"),
                               QStringLiteral("application/x-color"), QStringLiteral("text/plain")};

// What is dropped here is copied, whatever the source proposes: a file
// manager told "moved" may take the file away. False when the source does
// not let it be copied.
bool acceptAsCopy(QDropEvent& event)
{
    if (!(event.possibleActions() & Qt::CopyAction)) {
        event.ignore();
        return false;
    }
    event.setDropAction(Qt::CopyAction);
    event.accept();
    return true;
}

} // namespace

ColourExchange::ColourExchange(ModelEditor& editor, const ModelDisplay& display, PicturePicking& picking,
                               PaintMatching& matching, MixingChoice& mixing, QuestionBox& replaceQuestion,
                               QWidget* window)
    : QObject(window), m_editor(editor), m_display(display), m_picking(picking), m_matching(matching),
      m_mixing(mixing),
      m_replaceQuestion(replaceQuestion),
      m_window(window), m_paletteSaveDialog(new SaveFileDialog(window)), m_paletteOpenDialog(new OpenFileDialog(window))
{
    m_paletteSaveDialog->setFilter(paletteFilter());
    m_paletteSaveDialog->setObjectName(QStringLiteral("paletteSaveDialog"));
    m_paletteOpenDialog->setFilter(paletteFilter());
    m_paletteOpenDialog->setObjectName(QStringLiteral("paletteOpenDialog"));
    window->setAcceptDrops(true); // files and colours dropped from other programs
    window->installEventFilter(this);
}

std::optional<PlaceId> ColourExchange::colourPlaceAt(QPoint at) const
{
    return m_display.placeOf(m_window->childAt(at));
}

bool ColourExchange::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_window)
        return false;
    switch (event->type()) {
    case QEvent::DragEnter: {
        auto* enter = static_cast<QDragEnterEvent*>(event);
        if (enter->mimeData()->hasUrls() || offeredColour(*enter->mimeData()))
            acceptAsCopy(*enter);
        return true;
    }
    case QEvent::DragMove: {
        auto* move = static_cast<QDragMoveEvent*>(event);
        const std::optional<PlaceId> place = colourPlaceAt(move->position().toPoint());
        if ((place && WindowModel::takesColours(*place) && offeredColour(*move->mimeData())) ||
            move->mimeData()->hasUrls())
            acceptAsCopy(*move);
        else
            move->ignore();
        return true;
    }
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        const QMimeData& data = *drop->mimeData();
        const std::optional<PlaceId> place = colourPlaceAt(drop->position().toPoint());
        const std::optional<QColor> colour = offeredColour(data);
        runHandler([&] {
            if (place && WindowModel::takesColours(*place) && colour) {
                if (acceptAsCopy(*drop))
                    dropColourOn(*place, fromQColor(*colour), tr("Drop on %1"), offeredColourName(data).toStdString());
            } else if (data.hasUrls() && acceptAsCopy(*drop)) {
                m_picking.openFiles(data.urls());
            }
        });
        return true;
    }
    default:
        return false;
    }
}

void ColourExchange::dropColourOn(PlaceId place, Colour colour, const QString& how, const std::string& name)
{
    m_editor.edit(QString(how).arg(m_display.nameOf(place)),
                  [place, paint = Paint{colour, name}](WindowModel& model) { model.dropOn(place, paint); });
}

void ColourExchange::showMenu(PlaceId place, QPoint globalPosition)
{
    const Colour colour = m_editor.model().colourAt(place);
    QMenu menu(m_window);
    // Each entry's handler runs guarded: it is called from inside the menu's own loop.
    const auto add = [this, &menu](const QString& text, auto handler) {
        return menu.addAction(text, this, guarded(std::move(handler)));
    };
    add(tr("Copy %1").arg(qText(hexText(colour))), [this, colour] { copyColour(colour); });
    for (const std::string& text : {cssRgbText(colour), hslText(colour), oklchText(colour)})
        add(tr("Copy %1").arg(qText(text)), [this, text] { copyText(text); });
    const bool entersColours = WindowModel::takesColours(place) || place.kind == Place::Strip;
    if (WindowModel::takesColours(place)) {
        // The clipboard is asked while the menu shows: the entry is enabled
        // once its owner offers a colour, and the menu never waits for it.
        auto offered = std::make_shared<std::optional<QColor>>();
        QAction* pasteAction = add(tr("Paste colour"), [this, place, offered] {
            if (*offered)
                dropColourOn(place, fromQColor(**offered), tr("Paste on %1"));
        });
        pasteAction->setEnabled(false);
        readClipboard(ColourFormats, pasteAction, [offered, pasteAction](const ClipboardContents& contents) {
            *offered = offeredColour(*contents.mimeData());
            pasteAction->setEnabled(offered->has_value());
        });
    }
    if (entersColours)
        add(tr("Enter colour…"), [this, place] { enterColour(place); });
    add(tr("Mix from the paints"), [this, colour] { m_matching.match(colour); });
    QAction* fromBox = add(tr("Mix from the paint box"), [this, colour] { emit paintBoxAsked(colour); });
    if (place.kind == Place::Structure)
        fromBox->setShortcut(MixFromPaintBoxKey); // the key mixes for the structure colour
    m_mixing.addEntries(menu, place);
    menu.addSeparator();
    add(tr("Add to colour book"), [this, paint = m_editor.model().paintAt(place)] { emit addToBookAsked(paint); });
    add(tr("Colour book"), [this] { emit bookAsked(); })->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_B));
    if (place.kind == Place::Strip) {
        menu.addSeparator();
        add(tr("Pick from screen"), [this] { m_picking.pickFromScreen(); });
    }
    if (place.kind == Place::Swatch) {
        menu.addSeparator();
        add(tr("Save swatches as palette…"), [this] { saveSwatchesAsPalette(); });
        add(tr("Load palette…"), [this] { loadPalette(); });
        add(tr("Reset to the start colours"), [this] { resetSwatches(); });
    }
    menu.exec(globalPosition);
}

void ColourExchange::copyStructureColour()
{
    copyColour(m_editor.model().colourAt({Place::Structure}));
}

void ColourExchange::copyText(const std::string& text)
{
    QGuiApplication::clipboard()->setText(qText(text));
}

// With the colour itself, for programs that take colours; its text for the others.
void ColourExchange::copyColour(Colour colour)
{
    QGuiApplication::clipboard()->setMimeData(colourMimeData(toQColor(colour)));
}

void ColourExchange::enterColour(std::optional<PlaceId> place)
{
    auto* entry = new ColourEntryDialog(m_window);
    entry->setObjectName(QStringLiteral("colourEntry"));
    entry->setAttribute(Qt::WA_DeleteOnClose);
    connect(entry, &ColourEntryDialog::colourEntered, this, guarded([this, place](Colour colour) {
        // The strip and the menu-less keys take it as a paste does: into the strip and the structure.
        if (place && place->kind != Place::Strip)
            dropColourOn(*place, colour, tr("Enter colour on %1"));
        else
            m_editor.edit(tr("Enter colour"), [colour](WindowModel& model) { model.pick(colour); });
    }));
    entry->open();
}

void ColourExchange::paste()
{
    // The last Ctrl+V counts: an earlier read still under way is dropped.
    const int asked = ++m_pastes;
    readClipboard(PasteFormats, this, [this, asked](const ClipboardContents& contents) {
        if (asked == m_pastes)
            pasteContents(contents);
    });
}

void ColourExchange::pasteContents(const ClipboardContents& contents)
{
    if (!contents.answered) {
        showInformationBox(tr("The program that holds the clipboard did not answer: nothing was pasted"));
        return;
    }
    const std::unique_ptr<QMimeData> data = contents.mimeData();
    const QString name = tr("clipboard image");
    for (const QString& format : data->formats()) {
        if (format.startsWith(QLatin1String("image/"))) {
            m_picking.showPictureBytes(data->data(format), name);
            return;
        }
    }
    if (data->hasUrls()) {
        m_picking.openFiles(data->urls());
        return;
    }
    if (const std::optional<QColor> colour = offeredColour(*data)) {
        const Colour pasted = fromQColor(*colour);
        m_editor.edit(tr("Paste"), [pasted](WindowModel& model) { model.pick(pasted); });
        return;
    }
    // Names of several files, one a line, as file managers copy them: the first counts, as in a drop.
    const QString text = data->text().trimmed().section(QLatin1Char('\n'), 0, 0).trimmed();
    if (text.startsWith(QLatin1Char('/')))
        m_picking.openFiles({QUrl::fromLocalFile(text)});
    else if (text.startsWith(QLatin1String("file:")))
        m_picking.openFiles({QUrl(text)});
    else
        showInformationBox(tr("The clipboard holds no colour, picture or file name to paste"));
}

void ColourExchange::saveSwatchesAsPalette()
{
    // No to replacing a file goes back to the file dialog, the name still typed.
    QString fileName;
    do {
        if (!m_paletteSaveDialog->exec(m_window))
            return;
        fileName = m_paletteSaveDialog->fileName();
        if (!fileName.endsWith(QLatin1String(".gpl"), Qt::CaseInsensitive))
            fileName += QStringLiteral(".gpl");
        m_paletteSaveDialog->setFileName(fileName);
    } while (!mayReplace(m_replaceQuestion, m_window, fileName, ReplacedBy::Swatches));
    m_writer.write([fileName, entries = m_editor.model().state().swatchEntries()] { writePaletteFile(fileName, entries); },
                   [](const QString& message) { showErrorBox(message); });
}

void ColourExchange::resetSwatches()
{
    m_editor.edit(tr("Reset swatches"), [start = startState().swatchEntries()](WindowModel& model) {
        model.loadSwatches(start);
    });
}

void ColourExchange::loadPalette()
{
    if (!m_paletteOpenDialog->exec(m_window))
        return;
    const std::vector<PaletteEntry> entries = readPaletteFile(m_paletteOpenDialog->fileName());
    m_editor.edit(tr("Load palette"), [&entries](WindowModel& model) { model.loadSwatches(entries); });
    // A palette of another size than the swatches' fills what it can: said, not silently.
    if (const QString said = paletteLoadText(entries.size()); !said.isEmpty())
        showInformationBox(said);
}

} // namespace tintara
