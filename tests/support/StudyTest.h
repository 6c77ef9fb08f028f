#pragma once

#include "store/Database.h"
#include "support/AppTest.h"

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
        Database database;
        database.open(packaged(name), Database::Mode::create);
        for (const QString& statement : statements)
            database.run(statement);
    }

    /// A statement that inserts `values` for each n from 1 to `count`.
    static QString rows(const QString& table, int count, const QString& values)
    {
        return QString("WITH RECURSIVE s(n) AS (VALUES (1) UNION SELECT n + 1 FROM s LIMIT %1) "
                       "INSERT INTO %2 SELECT %3 FROM s")
            .arg(QString::number(count), table, values);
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
