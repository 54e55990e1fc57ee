#pragma once

#include <QImage>
#include <QPixmap>
#include <QRect>
#include <QWidget>

// The square part of a photo to keep: the photo fitted into the widget, the part outside the
// square dimmed. Dragging inside the square moves it, dragging its corner handle sizes it, a
// click elsewhere centres it there; the wheel and + and - size it, the arrow keys move it.
class SquareChooser : public QWidget
{
    Q_OBJECT

public:
    explicit SquareChooser(QWidget *parent = nullptr);

    // A new photo, its square centred and as large as it can be.
    void setImage(const QImage &image);
    const QImage &image() const { return m_image; }
    // In the photo's pixels.
    QRect square() const { return m_square; }
    void setSquare(const QRect &square);

    QSize sizeHint() const override { return {360, 300}; }

signals:
    // The square moved or changed size, or a new photo came.
    void squareChanged();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    enum class Drag { None, Move, Size };

    // Where the photo is drawn, and its pixels per widget pixel.
    QRectF shownArea() const;
    double photoPerWidget() const;
    QPointF toPhoto(QPointF widgetPoint) const;
    QRectF toWidget(const QRect &photoRect) const;
    QRectF handle() const;
    void resizeBy(double factor);
    void scaleShown();

    QImage m_image;
    QPixmap m_shown; // the photo at the widget's size, made once per size
    QRect m_square;
    Drag m_drag = Drag::None;
    QPointF m_grab;
    QRect m_grabbed;
};
