#pragma once

#include "support/AppTest.h"
#include "support/Sql.h"

#include <QDir>
#include <QPainter>

/// A signed-out player whose app holds the banks that the test writes, and no others.
class StudyTest : public AppTest {
protected:
    StudyTest()
    {
        options.packageDir = package.path();
        QDir().mkpath(packaged("acr_tasks_img"));
        QFile::copy(PACKAGE_DIR "/app.ini", package.filePath("app.ini"));
        QFile::copy(PACKAGE_DIR "/langs/en/words.txt", packaged("words.txt"));
    }

    QString packaged(const QString& name) const { return package.filePath("langs/en/" + name); }

    void writeBank(const QString& name, const QStringList& statements)
    {
        sql(packaged(name), statements);
    }

    /// Taps the texts in turn, and waits for what each of them opens.
    void follow(const QStringList& path)
    {
        for (const QString& text : path) {
            tap(text);
            settle();
        }
    }

    void goBack()
    {
        pressBack();
        settle();
    }

    /// Picks that answer so many times, going on to the next question after each.
    void answer(const QString& text, int times = 1)
    {
        for (int question = 0; question < times; ++question) {
            tap(text);
            advance(1100ms);
            follow({"Next"});
        }
    }

    /// The colour of the band behind the answer of that text; 0 for none.
    Rgb markOf(const QString& text)
    {
        QImage page(1, int(shell().content.height()), QImage::Format_RGB32);
        page.fill(Qt::black);
        QPainter painter(&page);
        shell().content.drawing().paint(painter);
        for (const Node* node : shell().content.nodes())
            if (const auto* button = dynamic_cast<const Button*>(node))
                if (button->text() == text)
                    return page.pixel(0, int(button->y())) & WHITE;
        throw std::runtime_error("no answer reads " + text.toStdString());
    }

private:
    QTemporaryDir package;
};
