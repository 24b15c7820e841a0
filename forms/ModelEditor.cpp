// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#include "ModelEditor.h"

#include "ErrorBox.h"

#include <QAction>
#include <QUndoCommand>
#include <QWidget>

#include <memory>
#include <optional>
#include <utility>

namespace tintara {
namespace {

// One step holds the whole state before and after it: the state is small, and
// so an undo puts the mixer back exactly, caches and all.
class StateStep : public QUndoCommand {
public:
    StateStep(WindowModel& model, const WindowState& before, const QString& text, StepMerge merge)
        : QUndoCommand(text), m_model(model), m_before(before), m_after(model.state()), m_merge(merge)
    {
        setObsolete(m_after == m_before);
    }

    // Called by the undo stack, inside Qt: nothing may unwind from here.
    void undo() override
    {
        runHandler([this] { m_model.restore(m_before); });
    }
    void redo() override
    {
        // The change was made before it was pushed.
        if (std::exchange(m_applied, false))
            return;
        runHandler([this] { m_model.restore(m_after); });
    }
    int id() const override { return m_merge.id; }
    bool mergeWith(const QUndoCommand* other) override
    {
        if (!m_merge.stayOpen)
            return false;
        const auto* next = static_cast<const StateStep*>(other);
        m_after = next->m_after;
        m_merge.stayOpen = next->m_merge.stayOpen;
        setObsolete(m_after == m_before);
        return true;
    }

private:
    WindowModel& m_model;
    WindowState m_before;
    WindowState m_after;
    StepMerge m_merge;
    bool m_applied = true;
};

// Each book step is its own inverse: applying it puts in what it holds and
// keeps what it took out, ready to put that back.
class BookStep : public QUndoCommand {
public:
    BookStep(const QString& text, std::function<void()> apply) : QUndoCommand(text), m_apply(std::move(apply)) {}
    void undo() override { runHandler(m_apply); }
    void redo() override { runHandler(m_apply); }

private:
    std::function<void()> m_apply;
};

} // namespace

ModelEditor::ModelEditor(WindowModel& model, QWidget* window) : QObject(window), m_model(model)
{
    m_history.setUndoLimit(MostSteps);
    QAction* undo = m_history.createUndoAction(window);
    undo->setShortcuts(QKeySequence::Undo);
    QAction* redo = m_history.createRedoAction(window);
    // Not every desktop's key scheme has both.
    QList<QKeySequence> redoKeys = QKeySequence::keyBindings(QKeySequence::Redo);
    for (const QKeySequence& keys : {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)})
        if (!redoKeys.contains(keys))
            redoKeys.append(keys);
    redo->setShortcuts(redoKeys);
    window->addAction(undo);
    window->addAction(redo);
}

void ModelEditor::edit(const QString& text, const std::function<void(WindowModel&)>& change, StepMerge merge)
{
    const WindowState before = m_model.state();
    change(m_model);
    // A step that changes nothing is dropped, unless it closes a held slider's step.
    m_history.push(new StateStep(m_model, before, text, merge));
}

} // namespace tintara

namespace tintara {

namespace {

// Puts the palette held in at `at`, or takes the one there out to hold it,
// with its mark as the paint box.
std::function<void()> paletteInOrOut(ColourBook& book, int at, std::optional<BookPalette> palette)
{
    struct Held {
        std::optional<BookPalette> palette;
        bool paintBox = false;
    };
    auto held = std::make_shared<Held>(Held{std::move(palette)});
    return [&book, at, held] {
        if (held->palette) {
            book.insertPalette(at, std::move(*held->palette));
            held->palette.reset();
            if (held->paintBox)
                book.setPaintBox(at);
        } else {
            held->paintBox = book.paintBox() == at;
            held->palette = book.takePalette(at);
        }
    };
}

} // namespace

bool ModelEditor::spliceBook(const QString& text, int palette, EntrySplice splice)
{
    ColourBook& book = m_model.book();
    if (!book.canSplice(palette, splice.at, splice.count, splice.inserted.size()))
        return false;
    auto held = std::make_shared<EntrySplice>(std::move(splice));
    m_history.push(new BookStep(text, [&book, palette, held] {
        const int inserting = int(held->inserted.size());
        held->inserted = book.splice(palette, held->at, held->count, std::move(held->inserted));
        held->count = inserting;
    }));
    return true;
}

void ModelEditor::addPalette(const QString& text, int at, BookPalette palette)
{
    m_history.push(new BookStep(text, paletteInOrOut(m_model.book(), at, std::move(palette))));
}

void ModelEditor::removePalette(const QString& text, int at)
{
    m_history.push(new BookStep(text, paletteInOrOut(m_model.book(), at, std::nullopt)));
}

void ModelEditor::setPaintBox(const QString& text, int palette)
{
    ColourBook& book = m_model.book();
    auto held = std::make_shared<int>(palette);
    m_history.push(new BookStep(text, [&book, held] { *held = book.setPaintBox(*held); }));
}

void ModelEditor::renamePalette(const QString& text, int at, std::string name)
{
    ColourBook& book = m_model.book();
    auto held = std::make_shared<std::string>(std::move(name));
    m_history.push(new BookStep(text, [&book, at, held] { *held = book.renamePalette(at, std::move(*held)); }));
}

} // namespace tintara
