// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#include "BookTools.h"

#include "ColourConversion.h"
#include "ColourMime.h"
#include "ColourWords.h"
#include "Contrast.h"
#include "ErrorBox.h"
#include "Harmonies.h"
#include "ModelEditor.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QSlider>

namespace tintara {
namespace {

constexpr int Side = 24;
constexpr int ColourRole = Qt::UserRole;

// The rows' names, in the order of EveryHarmony.
const char* const HarmonyNames[] = {
    QT_TRANSLATE_NOOP("HarmonyRows", "Complementary"),       QT_TRANSLATE_NOOP("HarmonyRows", "Analogous"),
    QT_TRANSLATE_NOOP("HarmonyRows", "Triadic"),             QT_TRANSLATE_NOOP("HarmonyRows", "Split complementary"),
    QT_TRANSLATE_NOOP("HarmonyRows", "Tetradic"),            QT_TRANSLATE_NOOP("HarmonyRows", "Tints"),
    QT_TRANSLATE_NOOP("HarmonyRows", "Shades"),              QT_TRANSLATE_NOOP("HarmonyRows", "Tones"),
};
static_assert(std::size(HarmonyNames) == EveryHarmony.size());

struct VisionKind {
    const char* name;
    ColourVision kind;
    bool anomaly; // at the chosen severity; else the whole deficiency
};
const VisionKind VisionKinds[] = {
    {QT_TRANSLATE_NOOP("VisionChoice", "Normal vision"), ColourVision::Normal, false},
    {QT_TRANSLATE_NOOP("VisionChoice", "Protanopia"), ColourVision::Protan, false},
    {QT_TRANSLATE_NOOP("VisionChoice", "Deuteranopia"), ColourVision::Deutan, false},
    {QT_TRANSLATE_NOOP("VisionChoice", "Tritanopia"), ColourVision::Tritan, false},
    {QT_TRANSLATE_NOOP("VisionChoice", "Protanomaly"), ColourVision::Protan, true},
    {QT_TRANSLATE_NOOP("VisionChoice", "Deuteranomaly"), ColourVision::Deutan, true},
    {QT_TRANSLATE_NOOP("VisionChoice", "Tritanomaly"), ColourVision::Tritan, true},
    {QT_TRANSLATE_NOOP("VisionChoice", "Achromatopsia"), ColourVision::Achromat, false},
};

} // namespace

QPixmap framedSwatch(Colour colour, int side)
{
    QPixmap pixmap(side, side);
    pixmap.fill(toQColor(colour));
    QPainter painter(&pixmap);
    painter.setPen(QColor(128, 128, 128));
    painter.drawRect(pixmap.rect().adjusted(0, 0, -1, -1));
    return pixmap;
}

QPushButton* bookButton(QWidget* parent, const QString& text, const char* name, std::function<void()> handler)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QLatin1String(name));
    QObject::connect(button, &QPushButton::clicked, parent, guarded(std::move(handler)));
    return button;
}

SwatchRow::SwatchRow(ModelEditor& editor, QWidget* parent) : QListWidget(parent), m_editor(editor)
{
    setViewMode(QListView::IconMode);
    setFlow(QListView::LeftToRight);
    setWrapping(false);
    setMovement(QListView::Static);
    setIconSize(QSize(Side, Side));
    setGridSize(QSize(Side + 6, Side + 6));
    setFixedHeight(Side + 12);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setDragDropMode(QAbstractItemView::DragOnly);
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QListWidget::itemActivated, this, guarded([this](QListWidgetItem* item) {
        m_editor.model().carry(Paint{Colour(item->data(ColourRole).toInt())});
    }));
    connect(this, &QWidget::customContextMenuRequested, this, guarded([this](QPoint at) {
        QListWidgetItem* item = itemAt(at);
        if (!item)
            return;
        const auto colour = Colour(item->data(ColourRole).toInt());
        QMenu menu(this);
        menu.addAction(tr("Carry to the window"), this, guarded([this, colour] { m_editor.model().carry(Paint{colour}); }));
        menu.addAction(tr("Add to the palette"), this, guarded([this, colour] { emit addAsked(colour); }));
        menu.exec(viewport()->mapToGlobal(at));
    }));
}

void SwatchRow::setColours(const std::vector<Colour>& colours, const VisionFilter& seen)
{
    clear();
    for (const Colour colour : colours) {
        auto* item = new QListWidgetItem(QIcon(framedSwatch(seen(colour), Side)), QString(), this);
        item->setData(ColourRole, int(colour));
        item->setToolTip(spokenColour(colour));
        item->setData(Qt::AccessibleTextRole, spokenColour(colour));
    }
}

QMimeData* SwatchRow::mimeData(const QList<QListWidgetItem*>& items) const
{
    // The true colour, whatever the preview shows.
    return items.isEmpty() ? nullptr : colourMimeData(toQColor(Colour(items.front()->data(ColourRole).toInt())));
}

HarmonyRows::HarmonyRows(ModelEditor& editor, QWidget* parent) : QWidget(parent)
{
    auto* layout = new QFormLayout(this);
    for (const char* name : HarmonyNames) {
        auto* row = new SwatchRow(editor, this);
        row->setAccessibleName(QCoreApplication::translate("HarmonyRows", name));
        connect(row, &SwatchRow::addAsked, this, &HarmonyRows::addAsked);
        layout->addRow(QCoreApplication::translate("HarmonyRows", name), row);
        m_rows.push_back(row);
    }
}

void HarmonyRows::showFor(Colour colour, const VisionFilter& seen)
{
    for (std::size_t i = 0; i < m_rows.size(); ++i)
        m_rows[i]->setColours(harmonyOf(colour, EveryHarmony[i]), seen);
}

ContrastCheck::ContrastCheck(QWidget* parent)
    : QWidget(parent), m_selected(colours::black), m_text(colours::black), m_background(colours::white)
{
    m_sample = new QLabel(tr("Sample text, and large text"), this);
    m_sample->setObjectName(QStringLiteral("contrastSample"));
    m_sample->setAutoFillBackground(true);
    m_sample->setMargin(8);
    m_verdicts = new QLabel(this);
    m_verdicts->setObjectName(QStringLiteral("contrastVerdicts"));
    m_verdicts->setWordWrap(true);
    m_verdicts->setTextInteractionFlags(Qt::TextSelectableByMouse);
    const auto button = [this](const QString& text, const char* name, std::function<void()> handler) {
        return bookButton(this, text, name, std::move(handler));
    };
    auto* choose = new QHBoxLayout;
    choose->addWidget(button(tr("Selected as text"), "selectedAsText", [this] { setColours(m_selected, m_background); }));
    choose->addWidget(button(tr("Selected as background"), "selectedAsBackground",
                             [this] { setColours(m_text, m_selected); }));
    auto* find = new QHBoxLayout;
    find->addWidget(button(tr("Nearest text colour for AA"), "passAA", [this] { findPassing(false); }));
    find->addWidget(button(tr("Nearest text colour for AAA"), "passAAA", [this] { findPassing(true); }));
    find->addWidget(button(tr("Add text colour"), "addTextColour", [this] { emit addAsked(m_text); }));
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(choose);
    layout->addWidget(m_sample);
    layout->addWidget(m_verdicts);
    layout->addLayout(find);
    layout->addStretch();
    showVerdicts();
}

void ContrastCheck::setColours(Colour text, Colour background)
{
    m_text = text;
    m_background = background;
    showVerdicts();
}

void ContrastCheck::showVerdicts()
{
    QPalette palette = m_sample->palette();
    palette.setColor(QPalette::Window, toQColor(m_background));
    palette.setColor(QPalette::WindowText, toQColor(m_text));
    m_sample->setPalette(palette);
    const QLocale locale;
    const double ratio = contrastRatio(m_text, m_background);
    const WcagVerdicts v = wcagVerdictsOf(ratio);
    const auto verdict = [](bool passes) { return passes ? tr("passes") : tr("fails"); };
    m_verdicts->setText(tr("Contrast %1:1. AA: %2 for normal text, %3 for large text. AAA: %4 for normal text, "
                           "%5 for large text. APCA: Lc %6.")
                            .arg(locale.toString(ratio, 'f', 2), verdict(v.aaNormal), verdict(v.aaLarge),
                                 verdict(v.aaaNormal), verdict(v.aaaLarge),
                                 locale.toString(apcaContrast(m_text, m_background), 'f', 1)));
}

void ContrastCheck::findPassing(bool aaa)
{
    const std::optional<Colour> passing =
        nearestPassingColour(m_text, m_background, aaa ? WcagLevel::AAA : WcagLevel::AA);
    if (!passing) {
        m_verdicts->setText(m_verdicts->text() + QLatin1Char(' ') +
                            (aaa ? tr("No text colour of this hue reaches AAA on this background.")
                                 : tr("No text colour of this hue reaches AA on this background.")));
        return;
    }
    setColours(*passing, m_background);
}

VisionChoice::VisionChoice(QWidget* parent) : QWidget(parent)
{
    m_kind = new QComboBox(this);
    m_kind->setObjectName(QStringLiteral("visionKind"));
    for (const VisionKind& kind : VisionKinds)
        m_kind->addItem(QCoreApplication::translate("VisionChoice", kind.name));
    m_severity = new QSlider(Qt::Horizontal, this);
    m_severity->setObjectName(QStringLiteral("visionSeverity"));
    m_severity->setRange(0, 100);
    m_severity->setValue(50);
    m_severity->setEnabled(false);
    m_severity->setAccessibleName(tr("Severity"));
    auto* layout = new QFormLayout(this);
    layout->addRow(tr("Preview"), m_kind);
    layout->addRow(tr("Severity"), m_severity);
    auto* note = new QLabel(tr("The picture and the book show the colours as seen with it "
                               "(after Machado, Oliveira and Fernandes, 2009); picking takes the true colours."),
                            this);
    note->setWordWrap(true);
    layout->addRow(note);
    connect(m_kind, &QComboBox::currentIndexChanged, this, guarded([this](int index) {
        m_severity->setEnabled(index >= 0 && VisionKinds[index].anomaly);
        emit changed();
    }));
    connect(m_severity, &QSlider::valueChanged, this, guarded([this] { emit changed(); }));
}

VisionPreview VisionChoice::preview() const
{
    const VisionKind& kind = VisionKinds[std::max(0, m_kind->currentIndex())];
    return {kind.kind, kind.anomaly ? m_severity->value() / 100.0 : 1.0};
}

} // namespace tintara
