// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#pragma once

#include "WindowModel.h"

#include <QObject>

class QMenu;
class QWidget;

namespace tintara {

class ModelDisplay;
class ModelEditor;

// How the paints mix, chosen on the menus of the paints and of the mixed
// colour, or switched with Ctrl+Shift+M; and each paint's strength, name and
// swatch card, asked for from its menu. Each choice is one undo step.
class MixingChoice : public QObject {
    Q_OBJECT
public:
    MixingChoice(ModelEditor& editor, const ModelDisplay& display, QWidget* window);

    // The entries for the place's menu: the two models on the paints and the
    // mixed colour, and a paint's strength, description and name.
    void addEntries(QMenu& menu, PlaceId place);
    void setModel(MixingModel model);
    void switchModel();
    // Open the questions for a paint's strength, its name and its swatch
    // card; each answer is one step.
    void askStrength(int slot);
    void askName(int slot);
    void describe(int slot);

private:
    // The paint's own name, else the window's name of its place.
    QString paintName(int slot) const;

    ModelEditor& m_editor;
    const ModelDisplay& m_display;
    QWidget* m_window;
};

} // namespace tintara
