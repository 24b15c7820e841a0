#pragma once

#include <QColor>
#include <QObject>
#include <QString>

#include <functional>

// Dialog components: they keep their settings between showings and show the
// real dialog modally on Execute. Tests answer a dialog by setting Executor,
// which then runs instead of the dialog and returns whether the user confirmed.

class TColorDialog : public QObject {
    Q_OBJECT
public:
    explicit TColorDialog(QObject* parent = nullptr) : QObject(parent) {}

    QColor Color;
    std::function<bool(TColorDialog&)> Executor;

    bool Execute(QWidget* parent);
};

class TOpenDialog : public QObject {
    Q_OBJECT
public:
    explicit TOpenDialog(QObject* parent = nullptr) : QObject(parent) {}

    QString FileName;
    // Entries of "description|patterns" pairs, patterns separated by ';'.
    QString Filter;
    int FilterIndex = 1; // one-based, as the filter's entries are counted
    std::function<bool(TOpenDialog&)> Executor;

    bool Execute(QWidget* parent);
};

class TSaveDialog : public QObject {
    Q_OBJECT
public:
    explicit TSaveDialog(QObject* parent = nullptr) : QObject(parent) {}

    QString FileName;
    std::function<bool(TSaveDialog&)> Executor;

    bool Execute(QWidget* parent);
};

// A filter of "description|patterns|..." pairs as Qt's file dialog names its
// filters: each entry keeps its text and gains its patterns in brackets.
QStringList NameFiltersOf(const QString& filter);
