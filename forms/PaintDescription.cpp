// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#include "PaintDescription.h"

#include "ColourDifference.h"
#include "ColourText.h"
#include "ColourWords.h"
#include "PigmentFit.h"

#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

#include <memory>

namespace tintara {
namespace {

// The dialog turns three colour texts and two part counts into a Paint whose pigment is fitted to
// them. The constructor fills the fields from the paint's card, or from a computed tint when it
// has none, and connects the colours and parts to showFit(). Both showFit() and accept() go
// through describedPaint(), which parses the fields, paints the swatches and fits the pigment, so
// the paint sent out is worked out just as the one shown. Fields and swatches are arrays indexed
// by the Field order: masstone, tint, white.
QString hex(Colour colour)
{
    return QString::fromStdString(hexText(colour));
}

// Without a colour the label gets a dashed frame and no background. The style sheet is replaced
// whole, so the colour shown before does not linger.
void showSwatch(QLabel* swatch, std::optional<Colour> colour)
{
    // A frame round the colour, never over it: the colour is what the user compares.
    swatch->setStyleSheet(colour ? QStringLiteral("background: %1; border: 1px solid palette(mid);").arg(hex(*colour))
                                 : QStringLiteral("border: 1px dashed palette(mid);"));
}

// The lower bound keeps either part from being zero, so a tint holds some of both. Range and
// decimals are set before the value, because a spin box clamps to the range it has: 150 would be
// cut to the default maximum of 99.99. A value of 10.66 is held as 10.7.
QDoubleSpinBox* partsBox(double value, QWidget* parent)
{
    auto* box = new QDoubleSpinBox(parent);
    box->setRange(0.1, 1000);
    box->setDecimals(1);
    box->setValue(value);
    return box;
}

} // namespace

// The two parts boxes stay null until the loop below reaches the tint row. showFit() reads them
// and all three fields, so it must not run before the loop is done.
PaintDescription::PaintDescription(const Paint& paint, std::function<Colour()> picked, QWidget* parent)
    : QDialog(parent), m_paint(paint), m_paintParts(nullptr), m_whiteParts(nullptr), m_name(new QLineEdit(this)),
      m_fitSwatch(new QLabel(this)), m_fit(new QLabel(this))
{
    setWindowTitle(tr("Describe paint"));
    // A paint not yet described starts from the tint its plain colour gives,
    // one part to nine of white.
    SwatchCard card;
    // Both tests are needed: a paint may have no pigment, and a pigment may have no card. In the
    // other branch the default card supplies the parts and the white that its tint is computed
    // from.
    if (paint.pigment && paint.pigment->card)
        card = *paint.pigment->card;
    else
        card.tint = tintOf(plainPigment(paint.colour), card);
    // These three arrays follow the order of Field, as the loop index picks from them and from
    // m_fields alike.
    const std::array<Colour, 3> start{paint.colour, card.tint, card.white};
    const std::array<QString, 3> labels{tr("&Masstone:"), tr("&Tint with white:"), tr("&White:")};
    const std::array<QString, 3> spoken{tr("Masstone"), tr("Tint with white"), tr("White")};

    auto* form = new QFormLayout;
    m_name->setText(QString::fromStdString(paint.name));
    m_name->setAccessibleName(tr("Name"));
    form->addRow(tr("&Name:"), m_name);
    for (int i = 0; i < 3; ++i) {
        auto* row = new QHBoxLayout;
        m_swatches[i] = new QLabel(this);
        m_swatches[i]->setFixedSize(fontMetrics().height() * 2, fontMetrics().height() + 4);
        m_fields[i] = new QLineEdit(hex(start[i]), this);
        m_fields[i]->setAccessibleName(spoken[i]);
        auto* fromPicked = new QPushButton(tr("Picked colour"), this);
        // Push buttons in a dialog are auto-default, so without this Enter in a field could press
        // one of these and overwrite a colour instead of pressing OK.
        fromPicked->setAutoDefault(false);
        fromPicked->setToolTip(tr("Takes the colour picked last, from the picture (L for the loupe) or the screen"));
        // The colour is asked for at the click, not when the dialog opens. Setting a text that
        // differs fires textChanged, which fits the paint again.
        connect(fromPicked, &QPushButton::clicked, this, [this, i, picked] { m_fields[i]->setText(hex(picked())); });
        connect(m_fields[i], &QLineEdit::textChanged, this, &PaintDescription::showFit);
        row->addWidget(m_swatches[i]);
        row->addWidget(m_fields[i], 1);
        row->addWidget(fromPicked);
        auto* label = new QLabel(labels[i], this);
        // The field sits inside a layout, for which the form sets no buddy, so the label's
        // shortcut key needs this to reach it.
        label->setBuddy(m_fields[i]);
        form->addRow(label, row);
        // The parts are built in this pass so that their row, and their place in the tab order,
        // falls between tint and white.
        if (i == Tint) {
            auto* parts = new QHBoxLayout;
            m_paintParts = partsBox(card.paintParts, this);
            m_whiteParts = partsBox(card.whiteParts, this);
            m_paintParts->setAccessibleName(tr("Parts of paint"));
            m_whiteParts->setAccessibleName(tr("Parts of white"));
            //: Between the parts of paint and the parts of white of a tint: "10.7 parts paint to 89.3 parts white".
            auto* to = new QLabel(tr("parts paint to"), this);
            parts->addWidget(m_paintParts);
            parts->addWidget(to);
            parts->addWidget(m_whiteParts);
            parts->addWidget(new QLabel(tr("parts white"), this));
            parts->addStretch();
            auto* partsLabel = new QLabel(tr("Mixed &from:"), this);
            partsLabel->setBuddy(m_paintParts);
            form->addRow(partsLabel, parts);
            // Connected only now that both boxes exist and hold their values, so filling them does
            // not call showFit().
            connect(m_paintParts, &QDoubleSpinBox::valueChanged, this, &PaintDescription::showFit);
            connect(m_whiteParts, &QDoubleSpinBox::valueChanged, this, &PaintDescription::showFit);
        }
    }
    auto* fitRow = new QHBoxLayout;
    m_fitSwatch->setFixedSize(fontMetrics().height() * 2, fontMetrics().height() + 4);
    m_fit->setWordWrap(true);
    m_fit->setAccessibleName(tr("The tint the paint gives"));
    fitRow->addWidget(m_fitSwatch);
    fitRow->addWidget(m_fit, 1);
    form->addRow(tr("The fit gives:"), fitRow);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &PaintDescription::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &PaintDescription::reject);
    auto* layout = new QVBoxLayout(this);
    auto* about = new QLabel(tr("A swatch card shows a paint alone (its masstone) beside a tint of it with white. "
                                "From the two, and the parts they were mixed in, the paint is told how it "
                                "absorbs and scatters light, so that it tints as the real paint does."),
                             this);
    about->setWordWrap(true);
    layout->addWidget(about);
    layout->addLayout(form);
    layout->addWidget(buttons);
    // No signal has called this during construction, so the swatches and the fit line get their
    // first content here.
    showFit();
}

std::optional<Paint> PaintDescription::describedPaint()
{
    std::array<Colour, 3> colours{};
    bool complete = true;
    // The loop goes on past a refused text so that each swatch matches its own field: with only
    // the tint refused, masstone and white still show their colours.
    for (int i = 0; i < 3; ++i) {
        const ColourTextResult result = parseColourText(m_fields[i]->text().toStdString());
        showSwatch(m_swatches[i], result.colour);
        if (result.colour)
            colours[i] = *result.colour;
        else
            complete = false;
    }
    if (!complete)
        return std::nullopt;
    // The order is tint, parts of paint, parts of white, white. Both parts are doubles, so
    // swapping them would still compile.
    const SwatchCard card{colours[Tint], m_paintParts->value(), m_whiteParts->value(), colours[White]};
    auto pigment = std::make_shared<Pigment>(describedPigment(colours[Masstone], card));
    // The dialog has no field for the strength, so it is carried over from the paint it was opened
    // with.
    return Paint{colours[Masstone], m_name->text().toStdString(), m_paint.strength, std::move(pigment)};
}

void PaintDescription::showFit()
{
    const std::optional<Paint> paint = describedPaint();
    if (!paint) {
        showSwatch(m_fitSwatch, std::nullopt);
        m_fit->setText(tr("Each of the three colours is needed, as #RRGGBB, rgb() or a name."));
        return;
    }
    // Read without a test, so the pigment from describedPigment() has to carry its card.
    const SwatchCard& card = *paint->pigment->card;
    const Colour tint = tintOf(*paint->pigment, card);
    showSwatch(m_fitSwatch, tint);
    // Both tints stand for the same parts and the same white, so the difference measures the fit
    // alone.
    const double deltaE = ciede2000(labFromColour(tint), labFromColour(card.tint));
    //: %1 the tint the fitted paint gives, %2 its difference from the card's tint.
    m_fit->setText(tr("%1, ΔE %2 from the card's tint").arg(hex(tint), QLocale().toString(deltaE, 'f', 1)));
}

void PaintDescription::accept()
{
    const std::optional<Paint> paint = describedPaint();
    if (!paint)
        return; // the fit line says what is missing
    // Closing comes first: finished() and accepted() are emitted in here, before described().
    QDialog::accept();
    emit described(*paint);
}

} // namespace tintara
