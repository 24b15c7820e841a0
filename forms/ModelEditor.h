// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#pragma once

#include "WindowModel.h"

#include <QObject>
#include <QUndoStack>

#include <functional>

class QAction;
class QWidget;

namespace tintara {

// Steps that fold into one: the moves of one slider while it is held.
struct StepMerge {
    int id = -1;           // steps with the same id fold into an open one before them
    bool stayOpen = false; // whether the next step of that id still folds into this
};

// Changes the window's model as undoable steps: every change of a colour
// place goes through edit(), which Ctrl+Z takes back and Ctrl+Shift+Z or
// Ctrl+Y brings again.
class ModelEditor : public QObject {
    Q_OBJECT
public:
    // The steps kept to take back; older ones drop off, so that a long
    // session's history stays small (a step holds two states, under 1 kB).
    static constexpr int MostSteps = 1000;

    ModelEditor(WindowModel& model, QWidget* window);

    WindowModel& model() { return m_model; }
    const WindowModel& model() const { return m_model; }
    QUndoStack& history() { return m_history; }

    // Applies a change as one step named text; a change that changes nothing is no step.
    void edit(const QString& text, const std::function<void(WindowModel&)>& change, StepMerge merge = {});

    // Changes of the colour book as steps of the same history, each holding
    // only what it changes. A splice the book does not take is no step.
    bool spliceBook(const QString& text, int palette, EntrySplice splice);
    void addPalette(const QString& text, int at, BookPalette palette);
    void removePalette(const QString& text, int at);
    void renamePalette(const QString& text, int at, std::string name);
    void setPaintBox(const QString& text, int palette);

private:
    WindowModel& m_model;
    QUndoStack m_history;
};

} // namespace tintara
