// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#include "HelpDialog.h"

#include "Centring.h"
#include "ColourConversion.h"
#include "DesignFont.h"
#include "ErrorBox.h"
#include "RawImage.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QIcon>
#include <QKeyEvent>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>

#include <stdexcept>

#if !defined(TINTARA_WEB_SITE) || !defined(TINTARA_MAIL)
#error "TINTARA_WEB_SITE and TINTARA_MAIL, the product's addresses, are set by the build"
#endif

namespace tintara {
namespace {

constexpr int ClientWidth = 575;
constexpr int ClientHeight = 399;

struct HelpButtonDesign {
    const char* name;
    QRect bounds;
    const char* caption;
};

constexpr HelpButtonDesign ExitButton{"but1", {464, 362, 75, 25}, QT_TRANSLATE_NOOP("HelpDialog", "Exit")};
constexpr HelpButtonDesign WebSiteButton{"But2", {280, 362, 129, 25}, QT_TRANSLATE_NOOP("HelpDialog", "Visit Web Site")};
constexpr const char* HelpTextName = "Memo1";
constexpr const char* WindowName = "Form2";

QPushButton* makeButton(QWidget* parent, const HelpButtonDesign& design)
{
    auto* button = new QPushButton(QCoreApplication::translate("HelpDialog", design.caption), parent);
    button->setObjectName(QString::fromLatin1(design.name));
    button->setGeometry(design.bounds);
    button->setCursor(Qt::PointingHandCursor);
    button->setAutoDefault(false); // neither is a default button
    button->setFont(designFont(QStringLiteral("MS Sans Serif"), 13));
    QPalette palette = button->palette();
    palette.setColor(QPalette::ButtonText, Qt::black);
    button->setPalette(palette);
    return button;
}

// The help text by paragraphs, each broken into lines as the design breaks
// it: a translation breaks its own lines, each short enough to stand whole.
// The design's: what the program does, and its author, before its addresses.
constexpr const char* DesignParagraphs[] = {
    QT_TRANSLATE_NOOP("HelpDialog",
        "Creation of any colour.\n"
        "Mixing of colours.\n"
        "Open any photo, or drag a photo in a window\n"
        "programs.\n"
        "Click a mouse on a photo.\n"
        "Click a mouse on colour, there will be an\n"
        "inscription «TO ADD COLOUR»,\n"
        "click a mouse on the chosen colour."),
    QT_TRANSLATE_NOOP("HelpDialog",
        "In «MIXING OF PAINTS» proportions of paints are shown.\n"
        "In «COLOUR STRUCTURE» three colours are shown and\n"
        "brightness of these colours. Connection of three\n"
        "colours of various brightness."),
    QT_TRANSLATE_NOOP("HelpDialog",
        "The author of the program\n"
        "The Tintara developers"),
};

// Below the design's text: the mixing, the keys and the menus.
constexpr const char* ParagraphsAfterTheDesign[] = {
    QT_TRANSLATE_NOOP("HelpDialog",
        "Mixing like light or like paint.\n"
        "Like light (the start) averages the paints, as\n"
        "coloured lights blend: yellow and blue give grey.\n"
        "Like paint mixes their pigments: yellow and blue\n"
        "give green, white makes a tint, black darkens.\n"
        "Choose on the menu of a paint or of the mixed\n"
        "colour (right button), or press Ctrl+Shift+M.\n"
        "A paint's menu sets its strength: more for a\n"
        "paint that overwhelms white, less for a weak one."),
    QT_TRANSLATE_NOOP("HelpDialog",
        "Paints like the tubes.\n"
        "Describe a paint from its swatch card (its menu):\n"
        "the paint alone, a tint of it with white and\n"
        "the parts of each; it then tints as it did.\n"
        "Or carry a measured paint onto it from the\n"
        "colour book (Ctrl+B). The mixed colour carried\n"
        "onto a paint is a premix that mixes again."),
    QT_TRANSLATE_NOOP("HelpDialog",
        "Mix from the paints (Ctrl+M) sets the shares\n"
        "that come closest to a colour, and says a recipe\n"
        "in whole parts under the mixer, such as\n"
        "«2 parts Yellow, 1 part Blue»: measure the paints\n"
        "in those proportions, with any spoon or tube."),
    QT_TRANSLATE_NOOP("HelpDialog",
        "The paint box.\n"
        "Mark a palette of up to 24 paints in the colour\n"
        "book with «Use as paint box»: your own tubes, or\n"
        "the measured paints. Mix from the paint box\n"
        "(Ctrl+Shift+B) chooses the best four of them and\n"
        "their shares, puts them on the paints and says\n"
        "the recipe. It can take minutes; Esc stops it."),
    QT_TRANSLATE_NOOP("HelpDialog",
        "Keys.\n"
        "L  the loupe over the picture: its own pixels.\n"
        "P  pick a colour anywhere on the screen.\n"
        "Ctrl+M  mix the structure colour from the paints.\n"
        "Ctrl+Shift+B  mix it from the paint box.\n"
        "Ctrl+Shift+M  mix like light or like paint.\n"
        "Ctrl+L  type a colour: #336699, rgb(), a name.\n"
        "Ctrl+Z  undo; Ctrl+Shift+Z or Ctrl+Y  redo.\n"
        "Ctrl+C  copy the structure colour.\n"
        "Ctrl+V  paste a colour, a picture or a file.\n"
        "Esc  let go of a carried colour, stop a search.\n"
        "Ctrl+O  open a picture; F1  this help;\n"
        "Ctrl+Q  close the window."),
    QT_TRANSLATE_NOOP("HelpDialog",
        "The measured paints: oil paints of the Revigo\n"
        "project (Geldof, Proaño Gaibor, Kirchner and\n"
        "Ligterink, Heritage Science 6:17, 2018), CC0;\n"
        "«Acrylic paint measurements by Michal Iwanicki\n"
        "(PaintMixing), CC BY 4.0»."),
    QT_TRANSLATE_NOOP("HelpDialog",
        "Every colour has a menu (right button): copy\n"
        "it as text, paste or type one, mix it from the\n"
        "paints. The swatches' menu saves and loads them\n"
        "as a palette, or brings back the start colours."),
};

} // namespace

QString helpText()
{
    const QString web = QStringLiteral(TINTARA_WEB_SITE);
    const auto translated = [](const char* paragraph) { return QCoreApplication::translate("HelpDialog", paragraph); };
    QStringList paragraphs = {
        translated(DesignParagraphs[0]),
        translated(DesignParagraphs[1]),
        translated(DesignParagraphs[2]) + QLatin1Char('\n') + web + QLatin1Char('\n') + web + QStringLiteral("source/") +
            QStringLiteral("\nmailto: " TINTARA_MAIL),
    };
    for (const char* paragraph : ParagraphsAfterTheDesign)
        paragraphs << translated(paragraph);
    // A blank line above the text, as the design has it, and one below.
    return QLatin1Char('\n') + paragraphs.join(QStringLiteral("\n\n")) + QLatin1Char('\n');
}

QUrl HelpDialog::webSiteAddress()
{
    return QUrl(QStringLiteral(TINTARA_WEB_SITE));
}

namespace {

HelpDialog::UrlOpener& currentUrlOpener()
{
    static HelpDialog::UrlOpener opener = [](const QUrl& url) { return QDesktopServices::openUrl(url); };
    return opener;
}

} // namespace

void HelpDialog::setUrlOpener(UrlOpener opener)
{
    currentUrlOpener() = std::move(opener);
}

HelpDialog::UrlOpener HelpDialog::urlOpener()
{
    return currentUrlOpener();
}

HelpDialog::HelpDialog(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                         Qt::WindowCloseButtonHint)
{
    setObjectName(QString::fromLatin1(WindowName));
    setWindowTitle(tr("Help"));
    setFixedSize(ClientWidth, ClientHeight);
    setFont(designFont(QStringLiteral("MS Sans Serif"), 11));
    QPalette palette = designPalette();
    palette.setColor(QPalette::Window, toQColor(colours::aqua));
    setPalette(palette);
    setAutoFillBackground(true);

    QIcon icon;
    for (int size : {32, 16})
        icon.addPixmap(QPixmap::fromImage(loadRawImage(QStringLiteral(":/tintara/help-icon-%1.rgba").arg(size),
                                                       QSize(size, size), QImage::Format_RGBA8888)));
    setWindowIcon(icon);

    m_text = new QPlainTextEdit(this);
    m_text->setObjectName(QString::fromLatin1(HelpTextName));
    m_text->setAccessibleName(tr("Help text"));
    m_text->setGeometry(8, 8, 559, 337);
    m_text->setFont(designFont(QStringLiteral("Verdana"), 16));
    QPalette memoPalette = m_text->palette();
    memoPalette.setColor(QPalette::Base, Qt::white);
    memoPalette.setColor(QPalette::Text, Qt::black);
    m_text->setPalette(memoPalette);
    m_text->setReadOnly(true);
    m_text->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_text->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m_text->setPlainText(tintara::helpText());

    m_exitButton = makeButton(this, ExitButton);
    m_webSiteButton = makeButton(this, WebSiteButton);
    connect(m_exitButton, &QPushButton::clicked, this, &QDialog::close);
    connect(m_webSiteButton, &QPushButton::clicked, this, guarded([this] { visitWebSite(); }));

    m_text->setFocus();
    centreOnScreen(*this, owner);
}

void HelpDialog::keyPressEvent(QKeyEvent* event)
{
    // Esc closes the help window as Exit does; Enter presses only a focused button.
    switch (event->key()) {
    case Qt::Key_Escape:
        close();
        event->accept();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (auto* button = qobject_cast<QPushButton*>(focusWidget()); button && event->modifiers() == Qt::NoModifier)
            button->click();
        event->accept();
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}

void HelpDialog::closeEvent(QCloseEvent* event)
{
    // Freed once the modal loop has returned.
    setAttribute(Qt::WA_DeleteOnClose);
    QDialog::closeEvent(event);
}

void HelpDialog::visitWebSite()
{
    const QUrl address = webSiteAddress();
    if (!currentUrlOpener()(address))
        throw std::runtime_error(
            tr("No web browser could be started to show %1").arg(address.toString()).toStdString());
}

} // namespace tintara
