// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#include "ColourBookWindow.h"

#include "BackgroundWriter.h"
#include "BookEntries.h"
#include "BookTools.h"
#include "Dialogs.h"
#include "ErrorBox.h"
#include "ModelEditor.h"
#include "PaletteFormats.h"
#include "ReplaceQuestion.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QListView>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabWidget>
#include <QUndoStack>

namespace tintara {
namespace {

// How the file dialogs name each kind of palette file, in the order of EveryPaletteFormat.
const char* const PaletteKindNames[] = {
    QT_TRANSLATE_NOOP("ColourBookWindow", "GIMP palette"),
    QT_TRANSLATE_NOOP("ColourBookWindow", "Adobe Swatch Exchange"),
    QT_TRANSLATE_NOOP("ColourBookWindow", "Krita palette"),
    QT_TRANSLATE_NOOP("ColourBookWindow", "LibreOffice palette"),
    QT_TRANSLATE_NOOP("ColourBookWindow", "CSS custom properties"),
    QT_TRANSLATE_NOOP("ColourBookWindow", "List of hex colours"),
};
static_assert(std::size(PaletteKindNames) == std::size(EveryPaletteFormat));

QString patternsOf(PaletteFormat format)
{
    QStringList patterns;
    for (const QString& extension : paletteExtensions(format))
        patterns << QStringLiteral("*.") + extension;
    return patterns.join(QLatin1Char(';'));
}

// The file dialogs' filters, a kind each, the first of them GIMP's, which a
// name without an extension is written as; for reading, one that takes them all first.
QString paletteFilters(bool all)
{
    QStringList parts;
    if (all) {
        QStringList patterns;
        for (const PaletteFormat format : EveryPaletteFormat)
            patterns << patternsOf(format);
        parts << ColourBookWindow::tr("Palettes") << patterns.join(QLatin1Char(';'));
    }
    for (std::size_t i = 0; i < std::size(EveryPaletteFormat); ++i)
        parts << QCoreApplication::translate("ColourBookWindow", PaletteKindNames[i]) << patternsOf(EveryPaletteFormat[i]);
    return parts.join(QLatin1Char('|'));
}

} // namespace

ColourBookWindow::ColourBookWindow(ModelEditor& editor, QuestionBox& replaceQuestion, QWidget* mainWindow)
    : QWidget(mainWindow, Qt::Window)
    , m_editor(editor)
    , m_replaceQuestion(replaceQuestion)
    , m_entries(new BookEntries(editor, this))
    , m_importDialog(new OpenFileDialog(this))
    , m_exportDialog(new SaveFileDialog(this))
    , m_writer(std::make_unique<BackgroundWriter>())
{
    m_importDialog->setObjectName(QStringLiteral("bookImportDialog"));
    m_importDialog->setFilter(paletteFilters(true));
    m_exportDialog->setObjectName(QStringLiteral("bookExportDialog"));
    m_exportDialog->setFilter(paletteFilters(false));
    setObjectName(QStringLiteral("colourBook"));
    setWindowTitle(tr("Colour book"));
    createControls();
    showPalettes();
    selectionChanged();
    resize(640, 720);
}

void ColourBookWindow::createControls()
{
    m_palettes = new QListWidget(this);
    m_palettes->setObjectName(QStringLiteral("palettes"));
    m_palettes->setAccessibleName(tr("Palettes"));
    m_palettes->setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::DoubleClicked);
    connect(m_palettes, &QListWidget::currentRowChanged, this, guarded([this](int row) {
        if (m_showingPalettes || row < 0)
            return;
        m_entries->setPalette(row);
        updateButtons();
    }));
    connect(m_palettes, &QListWidget::itemChanged, this, guarded([this](QListWidgetItem* item) { paletteRenamed(item); }));

    m_view = new QListView(this);
    m_view->setObjectName(QStringLiteral("colours"));
    m_view->setAccessibleName(tr("Colours of the palette"));
    m_view->setModel(m_entries);
    m_view->setViewMode(QListView::ListMode);
    m_view->setFlow(QListView::LeftToRight);
    m_view->setWrapping(true);
    m_view->setResizeMode(QListView::Adjust);
    m_view->setUniformItemSizes(true);
    m_view->setIconSize(QSize(BookEntries::SwatchSide, BookEntries::SwatchSide));
    // Room for a colour's #RRGGBB beside its swatch; longer names are cut short (the tooltip has them whole).
    const int textWidth = m_view->fontMetrics().horizontalAdvance(QStringLiteral("#MMMMMMM"));
    m_entries->setItemSize(QSize(BookEntries::SwatchSide + textWidth + 12, BookEntries::SwatchSide + 6));
    m_view->setSpacing(2);
    m_view->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_view->setDragDropMode(QAbstractItemView::DragDrop);
    m_view->setDefaultDropAction(Qt::MoveAction);
    m_view->setDropIndicatorShown(true);
    m_view->setEditTriggers(QAbstractItemView::EditKeyPressed);
    m_view->setContextMenuPolicy(Qt::CustomContextMenu);
    m_view->installEventFilter(this);
    m_view->viewport()->installEventFilter(this);
    connect(m_view, &QListView::activated, this, guarded([this](const QModelIndex& index) { carry(index.row()); }));
    connect(m_view, &QWidget::customContextMenuRequested, this, guarded([this](QPoint at) { showEntryMenu(at); }));
    connect(m_view->selectionModel(), &QItemSelectionModel::selectionChanged, this, guarded([this] { selectionChanged(); }));
    connect(m_view->selectionModel(), &QItemSelectionModel::currentChanged, this, guarded([this] { selectionChanged(); }));

    const auto button = [this](const QString& text, const char* name, std::function<void()> handler) {
        return bookButton(this, text, name, std::move(handler));
    };
    auto* paletteButtons = new QVBoxLayout;
    paletteButtons->addWidget(button(tr("New palette"), "newPalette", [this] { newPalette(); }));
    m_removePalette = button(tr("Remove palette"), "removePalette", [this] { removePalette(); });
    paletteButtons->addWidget(m_removePalette);
    paletteButtons->addWidget(button(tr("Add swatches"), "addSwatches", [this] { addSwatches(); }));
    m_loadIntoSwatches = button(tr("Load into swatches"), "loadIntoSwatches", [this] { loadIntoSwatches(); });
    paletteButtons->addWidget(m_loadIntoSwatches);
    m_paintBox = button(tr("Use as paint box"), "paintBox", [this] {
        const int palette = currentPalette();
        const bool marked = m_editor.model().book().paintBox() == palette;
        m_editor.setPaintBox(marked ? tr("No paint box") : tr("Use as paint box"), marked ? -1 : palette);
    });
    m_paintBox->setCheckable(true);
    //: The button that marks the palette shown as the paint box.
    m_paintBox->setToolTip(tr("\"Mix from the paint box\" (Ctrl+Shift+B) chooses up to four paints of this palette"));
    paletteButtons->addWidget(m_paintBox);
    paletteButtons->addWidget(button(tr("Import palette\u2026"), "importPalette", [this] { importPalette(); }));
    paletteButtons->addWidget(button(tr("Export palette\u2026"), "exportPalette", [this] { exportPalette(); }));

    auto* colourButtons = new QHBoxLayout;
    colourButtons->addWidget(button(tr("Add structure colour"), "addColour", [this] {
        addColour(Paint{m_editor.model().colourAt({Place::Structure})});
    }));
    m_removeColours = button(tr("Remove colours"), "removeColours", [this] { removeSelected(); });
    colourButtons->addWidget(m_removeColours);
    colourButtons->addStretch();

    // The tools for the selected colour (or the structure colour while none is).
    m_harmonies = new HarmonyRows(m_editor, this);
    m_harmonies->setObjectName(QStringLiteral("harmonies"));
    m_contrast = new ContrastCheck(this);
    m_contrast->setObjectName(QStringLiteral("contrast"));
    m_vision = new VisionChoice(this);
    m_vision->setObjectName(QStringLiteral("vision"));
    const auto add = [this](Colour colour) { addColour(Paint{colour}); };
    connect(m_harmonies, &HarmonyRows::addAsked, this, guarded(add));
    connect(m_contrast, &ContrastCheck::addAsked, this, guarded(add));
    connect(m_vision, &VisionChoice::changed, this, guarded([this] {
        m_entries->setPreview(preview());
        selectionChanged();
        emit previewChanged(preview());
    }));
    auto* tools = new QTabWidget(this);
    tools->setObjectName(QStringLiteral("tools"));
    tools->addTab(m_harmonies, tr("Harmonies"));
    tools->addTab(m_contrast, tr("Contrast"));
    tools->addTab(m_vision, tr("Colour vision"));

    auto* left = new QVBoxLayout;
    left->addWidget(m_palettes, 1);
    left->addLayout(paletteButtons);
    auto* right = new QVBoxLayout;
    right->addWidget(m_view, 1);
    right->addLayout(colourButtons);
    right->addWidget(tools);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left, 2);
    layout->addLayout(right, 5);
}

ColourBookWindow::~ColourBookWindow() = default;

void ColourBookWindow::waitForWrites()
{
    m_writer->waitForDone();
}

void ColourBookWindow::showBook()
{
    show();
    raise();
    activateWindow();
}

int ColourBookWindow::currentPalette() const
{
    return m_entries->palette();
}

void ColourBookWindow::setCurrentPalette(int palette)
{
    m_palettes->setCurrentRow(palette);
}

namespace {

// The names of the palettes that come with the program, in the user's language.
[[maybe_unused]] constexpr const char* FixedPaletteNames[] = {
    QT_TRANSLATE_NOOP("MeasuredPaints", "Oil paints (measured)"),
    QT_TRANSLATE_NOOP("MeasuredPaints", "Acrylic paints (measured)"),
};

} // namespace

QString ColourBookWindow::paletteName(int palette) const
{
    const ColourBook& book = m_editor.model().book();
    if (palette == ColourBook::History)
        return tr("Picked");
    const std::string& name = book.palette(palette).name;
    if (book.isFixed(palette))
        return QCoreApplication::translate("MeasuredPaints", name.c_str());
    return QString::fromStdString(name);
}

bool ColourBookWindow::ownPalette(int palette) const
{
    return palette != ColourBook::History && !m_editor.model().book().isFixed(palette);
}

void ColourBookWindow::showChange(const BookChange& change)
{
    if (change.kind == BookChange::Palettes)
        showPalettes();
    else
        m_entries->bookChanged(change);
    updateButtons();
}

void ColourBookWindow::showPalettes()
{
    // The items are kept and relabelled, not made anew: one may be being
    // edited, its rename the change being shown.
    const int current = std::max(0, m_palettes->currentRow());
    m_showingPalettes = true;
    const ColourBook& book = m_editor.model().book();
    while (m_palettes->count() > book.paletteCount())
        delete m_palettes->takeItem(m_palettes->count() - 1);
    while (m_palettes->count() < book.paletteCount())
        new QListWidgetItem(m_palettes);
    for (int i = 0; i < book.paletteCount(); ++i) {
        QListWidgetItem* item = m_palettes->item(i);
        item->setFlags(ownPalette(i) ? item->flags() | Qt::ItemIsEditable : item->flags() & ~Qt::ItemIsEditable);
        if (item->text() != paletteName(i))
            item->setText(paletteName(i));
        // The paint box stands out, and says why.
        const bool paintBox = book.paintBox() == i;
        QFont font = m_palettes->font();
        font.setBold(paintBox);
        item->setFont(font);
        item->setToolTip(paintBox ? tr("The paint box") : QString());
        item->setData(Qt::AccessibleDescriptionRole, paintBox ? tr("The paint box") : QString());
    }
    const int shown = std::min(current, book.paletteCount() - 1);
    m_palettes->setCurrentRow(shown);
    m_showingPalettes = false;
    m_entries->setPalette(shown);
    updateButtons();
}

void ColourBookWindow::paletteRenamed(QListWidgetItem* item)
{
    if (m_showingPalettes)
        return;
    const int palette = m_palettes->row(item);
    const std::string name = item->text().trimmed().toStdString();
    if (!ownPalette(palette) || name == m_editor.model().book().palette(palette).name)
        return;
    if (name.empty()) {
        showPalettes(); // a palette keeps a name
        return;
    }
    m_editor.renamePalette(tr("Rename palette"), palette, name);
}

int ColourBookWindow::appendPalette(const QString& step, BookPalette palette)
{
    // After the user's own palettes, before those that come with the program.
    const int at = m_editor.model().book().ownCount();
    if (palette.name.empty())
        palette.name = tr("Palette %1").arg(at).toStdString();
    m_editor.addPalette(step, at, std::move(palette));
    setCurrentPalette(at);
    return at;
}

void ColourBookWindow::newPalette()
{
    const int at = appendPalette(tr("New palette"), {});
    m_palettes->editItem(m_palettes->item(at));
}

void ColourBookWindow::removePalette()
{
    const int palette = currentPalette();
    if (ownPalette(palette))
        m_editor.removePalette(tr("Remove palette"), palette);
}

void ColourBookWindow::addSwatches()
{
    appendPalette(tr("Add swatches"), {tr("Swatches").toStdString(), m_editor.model().state().swatchEntries()});
}

void ColourBookWindow::loadIntoSwatches()
{
    const std::vector<PaletteEntry> entries = m_entries->entries();
    if (!entries.empty())
        m_editor.edit(tr("Load into swatches"), [entries](WindowModel& model) { model.loadSwatches(entries); });
}

void ColourBookWindow::importPalette()
{
    if (!m_importDialog->exec(this))
        return;
    // Read whole before anything changes: a file that cannot be read changes nothing.
    const PaletteContents palette = readPalette(m_importDialog->fileName());
    appendPalette(tr("Import palette"), {palette.name, palette.entries});
    if (palette.converted > 0)
        showInformationBox(tr("%n colour(s) of the palette came in another colour model and were converted to sRGB.",
                              nullptr, palette.converted));
}

void ColourBookWindow::exportPalette()
{
    const BookPalette& palette = m_editor.model().book().palette(currentPalette());
    // No to replacing a file goes back to the file dialog, the name still typed.
    QString fileName;
    do {
        if (!m_exportDialog->exec(this))
            return;
        fileName = m_exportDialog->fileName();
        if (!paletteFormatOf(fileName))
            fileName += QStringLiteral(".gpl");
        m_exportDialog->setFileName(fileName);
    } while (!mayReplace(m_replaceQuestion, this, fileName, ReplacedBy::Palette));
    const std::string name = currentPalette() == ColourBook::History ? paletteName(currentPalette()).toStdString()
                                                                      : palette.name;
    m_writer->write([fileName, contents = PaletteContents{name, palette.entries, 0}] { writePalette(fileName, contents); },
                    [](const QString& message) { showErrorBox(message); });
}

void ColourBookWindow::addColour(const Paint& paint)
{
    if (!ownPalette(currentPalette())) {
        // The history takes only picks, and the program's palettes nothing:
        // the colour starts a palette of its own.
        appendPalette(tr("New palette"), {{}, {paint}});
        return;
    }
    m_entries->insert(-1, {paint}, tr("Add a colour to the book"));
    m_view->setCurrentIndex(m_entries->index(m_entries->rowCount() - 1));
}

void ColourBookWindow::removeSelected()
{
    // Runs of selected rows, from the last, each one step of a macro.
    QList<int> rows;
    for (const QModelIndex& index : m_view->selectionModel()->selectedIndexes())
        rows.append(index.row());
    if (rows.isEmpty())
        return;
    std::sort(rows.begin(), rows.end());
    m_editor.history().beginMacro(tr("Remove %n colour(s) from the book", nullptr, int(rows.size())));
    for (qsizetype end = rows.size(); end > 0;) {
        qsizetype start = end - 1;
        while (start > 0 && rows[start - 1] == rows[start] - 1)
            --start;
        m_entries->remove(rows[start], int(end - start));
        end = start;
    }
    m_editor.history().endMacro();
}

void ColourBookWindow::carry(int row)
{
    if (row < 0 || row >= m_entries->rowCount())
        return;
    const PaletteEntry& entry = m_entries->entries()[std::size_t(row)];
    m_editor.model().carry(entry);
}

void ColourBookWindow::showEntryMenu(QPoint at)
{
    const QModelIndex index = m_view->indexAt(at);
    QMenu menu(this);
    const auto add = [this, &menu](const QString& text, auto handler) {
        return menu.addAction(text, this, guarded(std::move(handler)));
    };
    if (index.isValid()) {
        add(tr("Carry to the window"), [this, index] { carry(index.row()); });
        if (ownPalette(currentPalette())) {
            add(tr("Rename"), [this, index] { m_view->edit(index); });
            add(tr("Remove"), [this] { removeSelected(); });
        }
    }
    add(tr("Add structure colour"), [this] { addColour(Paint{m_editor.model().colourAt({Place::Structure})}); });
    menu.exec(m_view->viewport()->mapToGlobal(at));
}

VisionPreview ColourBookWindow::preview() const
{
    return m_vision->preview();
}

Colour ColourBookWindow::selectedColour() const
{
    const QModelIndex current = m_view->currentIndex();
    if (current.isValid() && current.row() < m_entries->rowCount())
        return m_entries->entries()[std::size_t(current.row())].colour;
    return m_editor.model().colourAt({Place::Structure});
}

void ColourBookWindow::selectionChanged()
{
    const Colour colour = selectedColour();
    m_harmonies->showFor(colour, VisionFilter(preview()));
    m_contrast->setSelected(colour);
    updateButtons();
}

void ColourBookWindow::updateButtons()
{
    const bool own = ownPalette(currentPalette());
    m_removePalette->setEnabled(own);
    m_paintBox->setChecked(m_editor.model().book().paintBox() == currentPalette());
    m_loadIntoSwatches->setEnabled(m_entries->rowCount() > 0);
    m_removeColours->setEnabled(own && m_view->selectionModel()->hasSelection());
}

bool ColourBookWindow::eventFilter(QObject* watched, QEvent* event)
{
    // A colour carried from the main window drops where the palette is clicked.
    if (watched == m_view->viewport() && event->type() == QEvent::MouseButtonPress &&
        m_editor.model().carrier().isCarrying()) {
        auto* press = static_cast<QMouseEvent*>(event);
        if (press->button() == Qt::LeftButton) {
            runHandler([&] {
                const Paint carried = m_editor.model().carried();
                const QModelIndex index = m_view->indexAt(press->position().toPoint());
                if (!ownPalette(currentPalette()))
                    addColour(carried);
                else
                    m_entries->insert(index.isValid() ? index.row() : -1, {carried}, tr("Add a colour to the book"));
                m_editor.model().letGo();
            });
            return true;
        }
    }
    if (watched == m_view && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->matches(QKeySequence::Delete)) {
            runHandler([this] { removeSelected(); });
            return true;
        }
        if (key->key() == Qt::Key_Insert) {
            runHandler([this] { addColour(Paint{m_editor.model().colourAt({Place::Structure})}); });
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace tintara
