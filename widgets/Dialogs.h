// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#pragma once

#include <QColor>
#include <QObject>
#include <QString>

#include <functional>

namespace tintara {

// Dialog components: they keep their settings between showings and show the
// real dialog modally on exec(). A test answers a dialog through
// setAnswerer(): the answerer runs instead of the dialog, may change its
// settings, and returns whether the user confirmed.

template <typename Dialog>
class AnswerableDialog : public QObject {
public:
    using Answerer = std::function<bool(Dialog&)>;
    using QObject::QObject;
    void setAnswerer(Answerer answerer) { m_answerer = std::move(answerer); }

protected:
    // True when an answerer stood in for the dialog; its answer is in *confirmed.
    bool answered(bool* confirmed)
    {
        if (!m_answerer)
            return false;
        *confirmed = m_answerer(static_cast<Dialog&>(*this));
        return true;
    }

private:
    Answerer m_answerer;
};

class ColourDialog : public AnswerableDialog<ColourDialog> {
    Q_OBJECT
public:
    explicit ColourDialog(QObject* parent = nullptr) : AnswerableDialog(parent) {}

    QColor colour() const { return m_colour; }
    void setColour(const QColor& colour) { m_colour = colour; }
    bool exec(QWidget* parent);

private:
    QColor m_colour;
};

class OpenFileDialog : public AnswerableDialog<OpenFileDialog> {
    Q_OBJECT
public:
    explicit OpenFileDialog(QObject* parent = nullptr) : AnswerableDialog(parent) {}

    QString fileName() const { return m_fileName; }
    void setFileName(const QString& fileName) { m_fileName = fileName; }
    // Entries of "description|patterns" pairs, patterns separated by ';'.
    QString filter() const { return m_filter; }
    void setFilter(const QString& filter) { m_filter = filter; }
    // One-based, as the filter's entries are counted.
    int filterIndex() const { return m_filterIndex; }
    bool exec(QWidget* parent);

private:
    QString m_fileName;
    QString m_filter;
    int m_filterIndex = 1;
};

class SaveFileDialog : public AnswerableDialog<SaveFileDialog> {
    Q_OBJECT
public:
    explicit SaveFileDialog(QObject* parent = nullptr) : AnswerableDialog(parent) {}

    QString fileName() const { return m_fileName; }
    void setFileName(const QString& fileName) { m_fileName = fileName; }
    // As the open dialog's; empty: every file.
    QString filter() const { return m_filter; }
    void setFilter(const QString& filter) { m_filter = filter; }
    // The filter entry chosen last, from 0; shown chosen at the next exec().
    int selectedFilter() const { return m_selectedFilter; }
    void setSelectedFilter(int index) { m_selectedFilter = index; }
    bool exec(QWidget* parent);

private:
    QString m_fileName;
    QString m_filter;
    int m_selectedFilter = 0;
};

// A filter of "description|patterns|..." pairs as Qt's file dialog names its
// filters: each entry keeps its text and gains its patterns in brackets.
QStringList nameFiltersOf(const QString& filter);

} // namespace tintara
