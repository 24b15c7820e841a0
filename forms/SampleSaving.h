// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#pragma once

#include "BackgroundWriter.h"
#include "Colour.h"

#include <QObject>

class QWidget;

namespace tintara {

class QuestionBox;
class SaveFileDialog;

// SAVE: a colour written as a sample file, under a name the user chooses.
class SampleSaving : public QObject {
    Q_OBJECT
public:
    SampleSaving(QuestionBox& replaceQuestion, QWidget* window);

    SaveFileDialog* dialog() const { return m_dialog; }
    // Asks for the name; the file is written off the GUI thread.
    void save(Colour colour);
    // Waits until the samples asked for are written.
    void waitForWrites() { m_writer.waitForDone(); }

private:
    QuestionBox& m_replaceQuestion;
    QWidget* m_window;
    SaveFileDialog* m_dialog;
    BackgroundWriter m_writer;
};

} // namespace tintara
