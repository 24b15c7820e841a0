/*
 * Builds the modal help dialog and handles its keys, buttons and closing. The constructor lays out
 * a read-only memo filled from HelpText and two buttons whose clicks run through RunHandler. Every
 * way of closing meets in closeEvent, which marks the dialog for deletion, so it must be created
 * on the heap. The web button passes the address to a replaceable opener shared by all instances.
 */
#include "Unit2.h"

#include "ColourConversion.h"
#include "DesignFont.h"
#include "ErrorBox.h"
#include "RawImage.h"

#include <QCloseEvent>
#include <QDesktopServices>
#include <QIcon>
#include <QKeyEvent>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>

#if !defined(TINTARA_WEB_SITE) || !defined(TINTARA_MAIL)
#error "TINTARA_WEB_SITE and TINTARA_MAIL, the product's addresses, are set by the build"
#endif

namespace tintara {
namespace {

// The memo fills the width with margins of 8: 8 + 559 + 8 = 575. The controls have fixed
// positions, so a new size means moving them too.
constexpr int ClientWidth = 575;
constexpr int ClientHeight = 399;

// The unnamed namespace keeps this type apart from the different TButtonDesign in Unit1Design.h.
struct TButtonDesign {
    const char* Name;
    QRect Bounds;
    const char* Caption;
};

constexpr TButtonDesign ExitButton{"but1", {464, 362, 75, 25}, "Exit"};
constexpr TButtonDesign WebSiteButton{"But2", {280, 362, 129, 25}, "Visit Web Site"};

// The parent owns the returned button and deletes it with the dialog.
QPushButton* MakeButton(QWidget* parent, const TButtonDesign& design)
{
    auto* button = new QPushButton(QString::fromLatin1(design.Caption), parent);
    button->setObjectName(QString::fromLatin1(design.Name));
    button->setGeometry(design.Bounds);
    button->setCursor(Qt::PointingHandCursor);
    button->setAutoDefault(false); // neither is a default button
    button->setFont(DesignFont(QStringLiteral("MS Sans Serif"), 13));
    QPalette palette = button->palette();
    palette.setColor(QPalette::ButtonText, Qt::black);
    button->setPalette(palette);
    return button;
}

} // namespace

QString HelpText()
{
    // The source line appends to this address without a separator, so the build setting has to end
    // in a slash.
    const QString web = QStringLiteral(TINTARA_WEB_SITE);
    const QStringList lines = {
        QString(),
        QStringLiteral("Creation of any colour."),
        QStringLiteral("Mixing of colours."),
        QStringLiteral("Open any photo, or drag a photo in a window"),
        QStringLiteral("programs."),
        QStringLiteral("Click a mouse on a photo."),
        QStringLiteral("Click a mouse on colour, there will be an"),
        QStringLiteral("inscription \u00ABTO ADD COLOUR\u00BB,"),
        QStringLiteral("click a mouse on the chosen colour."),
        QString(),
        QStringLiteral("In \u00ABMIXING OF PAINTS\u00BB proportions of paints are shown."),
        QStringLiteral("In \u00ABCOLOUR STRUCTURE\u00BB three colours are shown and"),
        QStringLiteral("brightness of these colours. Connection of three"),
        QStringLiteral("colours of various brightness."),
        QString(),
        QStringLiteral("The author of the program"),
        QStringLiteral("The Tintara developers"),
        web,
        web + QStringLiteral("source/"),
        QStringLiteral("mailto: " TINTARA_MAIL),
        QString(),
    };
    // The empty first and last entries become a leading blank line and a trailing line break.
    return lines.join(QLatin1Char('\n'));
}

QUrl TForm2::WebSiteAddress()
{
    return QUrl(QStringLiteral(TINTARA_WEB_SITE));
}

// Returns the stored function itself, so an assignment replaces the opener for every later click
// until it is assigned again. It must not be left empty, since calling an empty std::function
// throws.
std::function<void(const QUrl&)>& TForm2::UrlOpener()
{
    static std::function<void(const QUrl&)> opener = [](const QUrl& url) { QDesktopServices::openUrl(url); };
    return opener;
}

// CustomizeWindowHint turns off the default decorations, leaving just the title, system menu and
// close button listed here.
TForm2::TForm2(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                         Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("Help"));
    setFixedSize(ClientWidth, ClientHeight);
    setFont(DesignFont(QStringLiteral("MS Sans Serif"), 11));
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, ToQColor(clAqua));
    setPalette(palette);
    setAutoFillBackground(true);

    QIcon icon;
    // The size goes into both the resource name and the expected dimensions, so 32 loads
    // help-icon-32.rgba as 32 by 32 pixels.
    for (int size : {32, 16})
        icon.addPixmap(QPixmap::fromImage(LoadRawImage(QStringLiteral(":/tintara/help-icon-%1.rgba").arg(size),
                                                       QSize(size, size), QImage::Format_RGBA8888)));
    setWindowIcon(icon);

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setGeometry(8, 8, 559, 337);
    Memo1->setFont(DesignFont(QStringLiteral("Verdana"), 16));
    QPalette memoPalette = Memo1->palette();
    memoPalette.setColor(QPalette::Base, Qt::white);
    memoPalette.setColor(QPalette::Text, Qt::black);
    Memo1->setPalette(memoPalette);
    Memo1->setReadOnly(true);
    // Must follow setReadOnly, which sets the interaction flags itself and would overwrite these.
    Memo1->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Memo1->setPlainText(HelpText());

    but1 = MakeButton(this, ExitButton);
    But2 = MakeButton(this, WebSiteButton);
    connect(but1, &QPushButton::clicked, this, [this] { RunHandler([this] { but1Click(); }); });
    connect(But2, &QPushButton::clicked, this, [this] { RunHandler([this] { But2Click(); }); });

    // With the focus on the memo, Enter presses nothing until the user moves to a button.
    Memo1->setFocus();
    // Subtracts half the dialog's size from the screen's centre: a centre of 959, 519 gives 672,
    // 320. Without a screen the position is left to the system.
    if (const QScreen* screen = owner ? owner->screen() : this->screen())
        move(screen->availableGeometry().center() - rect().center());
}

// QDialog would reject on Esc and could press a default button on Enter, so these keys are
// accepted here and never reach it.
void TForm2::keyPressEvent(QKeyEvent* event)
{
    // Esc does not close the help window; Enter presses only a focused button.
    switch (event->key()) {
    case Qt::Key_Escape:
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

void TForm2::closeEvent(QCloseEvent* event)
{
    // Runs before the base handler so that the delete attribute is already set when Qt checks it
    // after the close event.
    RunHandler([this] { FormClose(); });
    QDialog::closeEvent(event);
}

void TForm2::FormClose()
{
    // Freed once the modal loop has returned.
    setAttribute(Qt::WA_DeleteOnClose);
}

void TForm2::but1Click()
{
    // Sends a close event, so Exit takes the same path as the title bar's close button.
    close();
}

void TForm2::But2Click()
{
    UrlOpener()(WebSiteAddress());
}

} // namespace tintara
