// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#include "MixingChoice.h"

#include "ErrorBox.h"
#include "ModelDisplay.h"
#include "ModelEditor.h"

#include "PaintDescription.h"

#include <QActionGroup>
#include <QDialog>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QVBoxLayout>

namespace tintara {

// Offers the mixing model and each paint's strength, name and description, and passes what the
// user settles on to ModelEditor::edit as a label with a function that changes the model. The
// three questions only open a dialog and return; their edit comes later, from a signal, so a
// cancelled question changes nothing. Handlers keep the slot by value because they outlive the
// call that made them. Slots count from 1 but the state's paints from 0, hence the slot - 1
// throughout.
MixingChoice::MixingChoice(ModelEditor& editor, const ModelDisplay& display, QWidget* window)
    : QObject(window), m_editor(editor), m_display(display), m_window(window)
{
}

void MixingChoice::addEntries(QMenu& menu, PlaceId place)
{
    // Leaves before the separator, so the menu of any other place stays untouched.
    if (place.kind != Place::Paint && place.kind != Place::Mixed)
        return;
    menu.addSeparator();
    // An action group is exclusive by default, so the two models show one tick between them. The
    // menu owns the group, which goes when the menu does.
    auto* models = new QActionGroup(&menu);
    const MixingModel current = m_editor.model().state().mixing;
    const std::pair<MixingModel, QString> entries[] = {
        {MixingModel::Light, tr("Mix like light (average)")},
        {MixingModel::Paint, tr("Mix like paint (pigments)")},
    };
    for (const auto& [model, text] : entries) {
        // The model is copied into a capture of its own, as the entries array is gone by the time
        // the user chooses.
        QAction* action = menu.addAction(text, this, guarded([this, model = model] { setModel(model); }));
        action->setCheckable(true);
        action->setChecked(model == current);
        action->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_M));
        models->addAction(action);
    }
    // Strength, description and name belong to a single paint, so the mixed colour's menu ends
    // with the two models.
    if (place.kind != Place::Paint)
        return;
    const int slot = place.index;
    menu.addAction(tr("Paint strength…"), this, guarded([this, slot] { askStrength(slot); }));
    menu.addAction(tr("Describe paint…"), this, guarded([this, slot] { describe(slot); }));
    menu.addAction(tr("Rename paint…"), this, guarded([this, slot] { askName(slot); }));
}

void MixingChoice::setModel(MixingModel model)
{
    m_editor.edit(model == MixingModel::Paint ? tr("Mix like paint") : tr("Mix like light"),
                  [model](WindowModel& m) { m.setMixingModel(model); });
}

void MixingChoice::switchModel()
{
    setModel(m_editor.model().state().mixing == MixingModel::Light ? MixingModel::Paint : MixingModel::Light);
}

QString MixingChoice::paintName(int slot) const
{
    // Slot 1 is entry 0. at() throws for a slot outside the list instead of reading past it.
    const std::string& own = m_editor.model().state().paints.at(slot - 1).name;
    return own.empty() ? m_display.nameOf({Place::Paint, slot}) : QString::fromStdString(own);
}

void MixingChoice::askStrength(int slot)
{
    // On the heap because open() below returns at once; WA_DeleteOnClose frees the dialog, with
    // its child widgets, when it closes.
    auto* ask = new QDialog(m_window);
    ask->setObjectName(QStringLiteral("paintStrength"));
    ask->setAttribute(Qt::WA_DeleteOnClose);
    //: %1 the paint's name.
    ask->setWindowTitle(tr("Strength of %1").arg(paintName(slot)));
    auto* prompt = new QLabel(tr("How strongly %1 colours a mixture like paint, from %2 to %3:\n"
                                 "1 for an ordinary paint, more for one that overwhelms white.")
                                  .arg(paintName(slot), QLocale().toString(MinStrength), QLocale().toString(MaxStrength)),
                              ask);
    prompt->setWordWrap(true);
    auto* input = new QLineEdit(QLocale().toString(m_editor.model().state().paints.at(slot - 1).strength), ask);
    input->setObjectName(QStringLiteral("strength"));
    input->setAccessibleName(tr("Strength"));
    prompt->setBuddy(input);
    auto* reason = new QLabel(ask);
    reason->setObjectName(QStringLiteral("reason"));
    reason->setWordWrap(true);
    reason->hide();
    // A refusal disappears as soon as the user types again, so it doesn't stand beside a number it
    // was not about.
    connect(input, &QLineEdit::textEdited, reason, &QLabel::hide);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, ask);
    connect(buttons, &QDialogButtonBox::rejected, ask, &QDialog::reject);
    // OK is not tied straight to accept: the number is checked first, and a refused one leaves the
    // dialog open with the text selected for retyping.
    connect(buttons, &QDialogButtonBox::accepted, this, guarded([this, ask, input, reason, slot] {
        bool ok = false;
        // Read in the same locale that wrote the field and the limits, so where the decimal sign
        // is a comma, "1,5" gives 1.5. The range test below is a negated "within", which also
        // refuses a NaN, since that compares false with both limits.
        const double strength = QLocale().toDouble(input->text().trimmed(), &ok);
        // Said, never quietly brought into range: the user meant some other number.
        if (!ok || !(strength >= MinStrength && strength <= MaxStrength)) {
            reason->setText(tr("A strength is a number from %1 to %2.")
                                .arg(QLocale().toString(MinStrength), QLocale().toString(MaxStrength)));
            reason->show();
            input->selectAll();
            return;
        }
        // The dialog may go from here on; strength is already a plain number, so the edit needs
        // nothing from the field.
        ask->accept();
        m_editor.edit(tr("Strength of paint %1").arg(slot),
                      [slot, strength](WindowModel& m) { m.setStrength(slot, strength); });
    }));
    auto* layout = new QVBoxLayout(ask);
    layout->addWidget(prompt);
    layout->addWidget(input);
    layout->addWidget(reason);
    layout->addWidget(buttons);
    ask->open();
}

void MixingChoice::askName(int slot)
{
    auto* ask = new QInputDialog(m_window);
    ask->setObjectName(QStringLiteral("paintName"));
    ask->setAttribute(Qt::WA_DeleteOnClose);
    ask->setWindowTitle(tr("Rename paint"));
    //: %1 the paint's name as it is.
    ask->setLabelText(tr("New name of %1:").arg(paintName(slot)));
    // Only the paint's own name is filled in. For an unnamed paint the field is empty although the
    // label shows the place's name, so pressing OK unchanged does not turn that name into the
    // paint's own.
    ask->setTextValue(QString::fromStdString(m_editor.model().state().paints.at(slot - 1).name));
    // Sent when the user accepts the text, not on each keystroke, so one renaming makes one edit.
    connect(ask, &QInputDialog::textValueSelected, this, guarded([this, slot](const QString& name) {
        // Outer spaces go: " ochre " becomes "ochre". A blank answer becomes an empty name, for
        // which paintName falls back to the name of the place.
        m_editor.edit(tr("Rename paint %1").arg(slot),
                      [slot, name = name.trimmed().toStdString()](WindowModel& m) { m.renamePaint(slot, name); });
    }));
    ask->open();
}

void MixingChoice::describe(int slot)
{
    // The picked colour is passed as a function, not a value, so each call sees what is picked at
    // that moment, including picks made after the dialog opened.
    auto* dialog = new PaintDescription(m_editor.model().paintAt({Place::Paint, slot}),
                                        [this] { return m_editor.model().state().picked; }, m_window);
    dialog->setObjectName(QStringLiteral("paintDescription"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // The paint is copied into the edit, so the edit doesn't depend on the signal's argument. It
    // reaches the slot by dropOn, with the paint's own place as the target.
    connect(dialog, &PaintDescription::described, this, guarded([this, slot](const Paint& paint) {
        m_editor.edit(tr("Describe paint %1").arg(slot),
                      [slot, paint](WindowModel& m) { m.dropOn({Place::Paint, slot}, paint); });
    }));
    // Not modal: the user may pick the card's colours from the picture meanwhile.
    dialog->show();
}

} // namespace tintara
