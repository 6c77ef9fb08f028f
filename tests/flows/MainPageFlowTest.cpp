/*
 * Checks the main page against the update frames that answer its regular polls: the order of the
 * games, the badge, the rewards and the cost of standing still. push builds such a frame from an
 * Update, whose unset fields stay empty. The last test puts the page in a real window, where
 * answerPolls plays the server and Meter counts the repaints and wakings.
 */
#include "support/AppTest.h"

#include <QCoreApplication>

namespace {

class MainPageFlow : public SignedInTest {
protected:
    struct Update {
        int events = 0;
        QString running;
        QString finished;
        QString rewards;
    };

    void push(const Update& update)
    {
        // All values go into one call of arg, so a percent sign inside a value is not taken for a
        // marker.
        host().push(QString("ok#19#%1#A#O#U#T#7#3000#1#1#%2##%3#40#5#6#%4#,,,")
                        .arg(QString::number(update.events), update.running, update.finished,
                             update.rewards));
    }

    /// Lets the window paint, and answers each poll at once. Returns the number of polls.
    int answerPolls(const Update& answer, Millis duration)
    {
        int polls = 0;
        for (; duration > 0ms; duration -= 100ms) {
            // Clears the record before each step, so that one poll is not counted again in the
            // next.
            host().forget();
            advance(100ms);
            if (host().words().contains("update")) {
                push(answer);
                ++polls;
            }
            for (int turn = 0; turn < 3; ++turn) // Scene, view and window each take one.
                QCoreApplication::processEvents();
        }
        return polls;
    }

    QStringList gameRows() { return texts().filter(" vs "); }
};

/// Counts what a window on screen costs.
class Meter : public QObject {
public:
    explicit Meter(Phone& phone)
    {
        phone.stage().viewport()->installEventFilter(this);
        phone.shell().platform.guard.handled.connect(*this, [this] { ++wakings; });
    }

    int paints = 0;
    int wakings = 0; ///< Timers, frames and replies.

private:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // Counts and returns false, which lets the event go on to the viewport.
        paints += event->type() == QEvent::Paint;
        return false;
    }
};

TEST_F(MainPageFlow, GamesThatWaitForThePlayerComeFirst)
{
    // In games 1 and 3 the move is anna's: she is first with 1 to move, then second with 2. In
    // game 2 she is first and it is 2 who moves, so it comes after them, and the finished game is
    // last. The overdue time of -5 s is shown as 00:00.
    push({.running = "1/anna/<u>boris///0.5/0/3725/1/0!2/anna/vera/gleb//0.5/1/-5/2/0"
                     "!3/dina/anna///0.5/2/60/2/0",
          .finished = "4/anna/egor///0/0/0/1/1"});

    const QStringList rows{"Tournament vs dina", "Game vs <u>boris", "Fast game vs vera,gleb",
                           "Game vs egor"};
    EXPECT_EQ(gameRows(), rows);
    EXPECT_THAT(texts(), IsSupersetOf({"01:02", "00:00", "40", " 5 ", " 6 "}));
    EXPECT_TRUE(shell().statusBar.playerTurn.visible());

    // An update with empty lists keeps the games known so far, even when the page is rebuilt.
    push({});
    open(PageId::MainPage);
    EXPECT_EQ(gameRows(), rows);

    push({.running = "2/anna/vera///0.5/0/9/2/0"});
    EXPECT_FALSE(shell().statusBar.playerTurn.visible());
}

TEST_F(MainPageFlow, ATapOpensItsGameAlsoWhenAPollRedrawsTheListMeanwhile)
{
    const QString games = "1/anna/boris///0.5/0/%1/2/0!2/anna/vera///0.5/0/%1/2/0";
    push({.running = games.arg(60)});
    shell().scroller.setOffset({0, 2000});

    finger().press(named("games").nodes().back()->mapToScene(100, 10));
    // The new time has the row redrawn between press and release. The tap must still count for
    // game 2, the last row, although the node pressed has been replaced.
    push({.running = games.arg(57)});
    advance(100ms);
    finger().release();

    EXPECT_THAT(host().received("getgame"), ElementsAre("anna|key|2"));
}

TEST_F(MainPageFlow, ASecondRowOfRewardsPushesThePageDown)
{
    const qreal panelHeight = named("spr").height();
    const qreal gamesTop = named("games").y();

    // Nine rewards do not fit into one row; the panel grows by 45 and the games move down by as
    // much.
    push({.rewards = QString("1/a/A*").repeated(8) + "2/b/B"});

    EXPECT_EQ(named("spr").height(), panelHeight + 45);
    EXPECT_EQ(named("games").y(), gamesTop + 45);
}

TEST_F(MainPageFlow, TheEventBadgeSoundsOnlyWhenAKnownCountGrows)
{
    // The first 2 is silent because no count was known before, the second changes nothing and 1 is
    // a drop. Only the step from 1 to 3 sounds.
    for (const int events : {2, 2, 1, 3})
        push({.events = events});

    EXPECT_THAT(heard(), ElementsAre(Sound::Snd1));
    EXPECT_EQ(shell().statusBar.events.label.text(), "3");
}

TEST_F(MainPageFlow, WithoutASpecialtyThereIsNoPlayingButAWayToChooseOne)
{
    host().push("ok#3#annabella11#key#0#<br>#12.9#1#1#A#O#T#1#1###annabella11,annabella11,,#");
    settle();
    EXPECT_THAT(texts(), IsSupersetOf({"annabella1..", "<br>", "Score: 12"}));
    EXPECT_THAT(pictures().filter("crowns"), ElementsAre("/crowns/1.png"));

    for (const QString& text : {ln("Play"), ln("Tourns"), ln("NoSpecWarning")}) {
        tap(text);
        settle();
    }

    EXPECT_EQ(page(), PageId::MainPage);
    // Play and Tourns send nothing; the single request comes from the warning, which leads to the
    // choice.
    EXPECT_THAT(host().words(), ElementsAre("getavatars"));
}

TEST_F(MainPageFlow, AtRestNothingIsPaintedAndFramesPauseAlsoWhilePolling)
{
    const Update same{.events = 1, .running = "1/anna/boris///0.5/0/60/1/0", .rewards = "1/a/A"};
    stage().show();
    // Lets the first drawing and its animations pass before the meter starts.
    answerPolls(same, 6s);
    Meter meter(*this);

    EXPECT_EQ(answerPolls(same, 30s), 10);

    EXPECT_EQ(meter.paints, 0);
    // A quarter of the 1800 frames that 30 s would have at 60 a second, so the frame clock must
    // pause most of the time.
    EXPECT_LT(meter.wakings, 30 * 60 / 4);
    // A changed badge has to be painted; without this check, a meter that misses paints would pass
    // the zero above.
    answerPolls({.events = 2}, 3s);
    EXPECT_GT(meter.paints, 0) << "the meter is blind";
}

} // namespace
