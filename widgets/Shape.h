#pragma once

#include <QWidget>

// A rectangle with a white fill and a one-pixel black outline. It lies beneath
// its windowed siblings and lets clicks through.
class TShape : public QWidget {
    Q_OBJECT
public:
    explicit TShape(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};
