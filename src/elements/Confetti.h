#pragma once

#include "elements/ConfettiPiece.h"
#include "platform/Node.h"

class Clock;

/// Coloured pieces that keep falling through an area. They are painted by this one node, which
/// takes no room and no pointer.
class Confetti final : public Node {
public:
    /// Makes a piece; one that has several looks draws among them.
    using Symbol = std::function<ConfettiPiece(Random&)>;

    /// What is zero or empty takes its default.
    struct Attributes {
        qreal width = 0;
        qreal height = 0;
        std::vector<Rgb> colors;
        int maxPieces = 0;
        Symbol symbol;
        qreal speed = 0; ///< The shortest fall, in seconds.
    };

    Confetti(Clock& clock, Random& random, QSizeF displayArea, const Attributes& given);

    void start();
    /// The pieces that are falling finish their fall.
    void stop() { isToppedUp = false; }
    void clear();
    void remove();
    void removeElem() override;

    int totalPieces_num() const { return int(pieces.size()); }
    qreal width() const override { return 0; }
    qreal height() const override { return 0; }

private:
    struct Fall {
        ConfettiPiece piece;
        QColor color;
        qreal x;
        qreal drift;
        qreal startTurn;
        qreal begin; ///< In seconds of the clock.
        qreal duration;
    };

    bool step();
    void addPiece();
    void paintContent(QPainter& painter) override;
    QTransform placeOf(const Fall& fall) const;

    Clock& clock;
    Random& random;
    const std::vector<Rgb> colors_arr;
    const qreal fallHeight_num;
    const qreal fallWidth_num;
    const int maxPieces_num;
    const qreal minFallTime_num; ///< In seconds, as are the two below.
    const qreal maxFallTime_num;
    const qreal maxFallDelay_num;
    const int batchAmount_num;
    const Symbol symbol;
    std::vector<Fall> pieces;
    qreal now = 0;
    bool isToppedUp = false;
    bool isAnimated = false;
};
