/*
 * Sets up a stage with its clock, guard, finger and log, so that tests can put nodes under root,
 * tap them and read what was logged.
 */
#pragma once

#include "kit/Finger.h"
#include "kit/ManualClock.h"
#include "platform/Guard.h"
#include "platform/Logs.h"
#include "platform/Stage.h"
#include "platform/TextFormat.h"

#include <QBuffer>
#include <QCoreApplication>
#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::IsEmpty;

/// A test on an empty stage, without the app.
class StageTest : public testing::Test {
protected:
    StageTest()
    {
        logs.eventLogged.connect([this](const QString& line) { eventLog << line; });
        QEvent activation(QEvent::WindowActivate); // Inputs take the focus only in an active scene.
        QCoreApplication::sendEvent(stage.scene(), &activation);
    }

    void tap(const Node& node) { finger.tap(middleOf(node)); }

    static QPointF middleOf(const Node& node)
    {
        // Mapping to the scene keeps the point right for nodes inside moved or scaled parents.
        return node.mapToScene(node.width() / 2, node.height() / 2);
    }

    static QByteArray png(QSize size)
    {
        QImage picture(size, QImage::Format_RGB32);
        picture.fill(Qt::red);
        QBuffer buffer;
        picture.save(&buffer, "png");
        return buffer.data();
    }

    QStringList eventLog;
    // The order counts: the guard needs the logs, clock and stage need the guard, and the finger
    // needs the stage.
    Logs logs;
    Guard guard{logs};
    ManualClock clock{guard};
    Stage stage{guard, {400, 666}};
    Finger finger{stage};
    Node& root = stage.root();
    const TextFormat font{loadAppFont(), 18};
};
