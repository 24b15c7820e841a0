// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#include "MixingChoice.h"

#include "ErrorBox.h"
#include "ModelDisplay.h"
#include "ModelEditor.h"

#include <QActionGroup>
#include <QInputDialog>
#include <QMenu>

namespace tintara {

MixingChoice::MixingChoice(ModelEditor& editor, const ModelDisplay& display, QWidget* window)
    : QObject(window), m_editor(editor), m_display(display), m_window(window)
{
}

void MixingChoice::addEntries(QMenu& menu, PlaceId place)
{
    if (place.kind != Place::Paint && place.kind != Place::Mixed)
        return;
    menu.addSeparator();
    auto* models = new QActionGroup(&menu);
    const MixingModel current = m_editor.model().state().mixing;
    const std::pair<MixingModel, QString> entries[] = {
        {MixingModel::Light, tr("Mix like light (average)")},
        {MixingModel::Paint, tr("Mix like paint (pigments)")},
    };
    for (const auto& [model, text] : entries) {
        QAction* action = menu.addAction(text, this, guarded([this, model = model] { setModel(model); }));
        action->setCheckable(true);
        action->setChecked(model == current);
        action->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_M));
        models->addAction(action);
    }
    if (place.kind == Place::Paint)
        menu.addAction(tr("Paint strength…"), this, guarded([this, slot = place.index] { askStrength(slot); }));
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

void MixingChoice::askStrength(int slot)
{
    auto* ask = new QInputDialog(m_window);
    ask->setObjectName(QStringLiteral("paintStrength"));
    ask->setAttribute(Qt::WA_DeleteOnClose);
    ask->setWindowTitle(tr("Paint strength"));
    ask->setInputMode(QInputDialog::DoubleInput);
    ask->setLabelText(tr("How strongly %1 colours a mixture like paint:\n"
                         "1 for an ordinary paint, more for one that overwhelms white.")
                          .arg(m_display.nameOf({Place::Paint, slot})));
    ask->setDoubleRange(MinStrength, MaxStrength);
    ask->setDoubleDecimals(2);
    ask->setDoubleStep(0.1);
    ask->setDoubleValue(m_editor.model().state().strengths.at(slot - 1));
    connect(ask, &QInputDialog::doubleValueSelected, this, guarded([this, slot](double strength) {
        m_editor.edit(tr("Strength of paint %1").arg(slot),
                      [slot, strength](WindowModel& m) { m.setStrength(slot, strength); });
    }));
    ask->open();
}

} // namespace tintara
