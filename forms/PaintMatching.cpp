// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#include "PaintMatching.h"

#include "ErrorBox.h"
#include "MixSolutionText.h"
#include "ModelEditor.h"

#include <QGuiApplication>
#include <QLabel>
#include <QtConcurrent>

#include <algorithm>

namespace tintara {

struct PaintMatching::Search {
    std::stop_source stop;
    QFutureWatcher<std::optional<MixSolution>> watcher;
};

PaintMatching::PaintMatching(ModelEditor& editor, QLabel* resultText, QWidget* window)
    : QObject(window), m_editor(editor), m_resultText(resultText), m_window(window)
{
    // The text speaks of the mixture it came with: any other change clears it.
    connect(&editor.history(), &QUndoStack::indexChanged, this, guarded([this] {
        if (!m_applying)
            clearText();
    }));
}

PaintMatching::~PaintMatching()
{
    for (const auto& search : m_searches)
        search->stop.request_stop();
    for (const auto& search : m_searches)
        search->watcher.waitForFinished(); // a stop takes effect within milliseconds
}

void PaintMatching::clearText()
{
    m_resultText->clear();
    m_resultText->setAccessibleDescription(QString());
}

void PaintMatching::match(Colour target)
{
    cancel();
    FourPaints paints{};
    for (int k = 1; k <= PaintMixer::SlotCount; ++k)
        paints[k - 1] = m_editor.model().state().mixer.slot(k).colour;
    auto search = std::make_unique<Search>();
    Search* started = search.get();
    connect(&started->watcher, &QFutureWatcherBase::finished, this, guarded([this, started] { finished(started); }));
    started->watcher.setFuture(QtConcurrent::run(
        [paints, target, stop = started->stop.get_token()] { return solveMix(paints, target, stop); }));
    m_searches.push_back(std::move(search));
    m_current = started;
    QGuiApplication::setOverrideCursor(Qt::BusyCursor);
}

bool PaintMatching::cancel()
{
    if (!m_current)
        return false;
    // A stopped search ends soon with nothing, and is let go of then.
    m_current->stop.request_stop();
    m_current = nullptr;
    QGuiApplication::restoreOverrideCursor();
    emit settled();
    return true;
}

void PaintMatching::finished(Search* search)
{
    const auto found = std::find_if(m_searches.begin(), m_searches.end(),
                                    [search](const auto& kept) { return kept.get() == search; });
    const std::unique_ptr<Search> done = std::move(*found);
    m_searches.erase(found);
    if (search != m_current)
        return;
    m_current = nullptr;
    QGuiApplication::restoreOverrideCursor();
    if (const std::optional<MixSolution> solution = search->watcher.result()) {
        m_applying = true;
        m_editor.edit(QStringLiteral("Mix from the paints"),
                      [shares = solution->shares](WindowModel& model) { model.setShares(shares); });
        m_applying = false;
        const QString text = QString::fromStdString(mixSolutionText(*solution));
        m_resultText->setText(text);
        m_resultText->adjustSize();
        m_resultText->setAccessibleDescription(text);
    }
    emit settled();
}

} // namespace tintara
