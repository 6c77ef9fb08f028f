#include "host/core/Schema.h"

#include "host/core/LookAlikes.h"

namespace host {
namespace {

// Times are milliseconds since the epoch, and 0 stands for "none". A "folded" column is the
// case-free form by which a name is looked up, and "likeness" the form in which logins that look
// alike are equal.
constexpr const char* lastingTables = R"(
CREATE TABLE IF NOT EXISTS players (
    id INTEGER PRIMARY KEY, login TEXT NOT NULL, folded TEXT NOT NULL UNIQUE,
    likeness TEXT NOT NULL DEFAULT '',
    house INT DEFAULT 0, first_name TEXT DEFAULT '', last_name TEXT DEFAULT '',
    university INT DEFAULT 0, town TEXT DEFAULT '', avatar INT DEFAULT 0, allow_push INT DEFAULT 1,
    points INT, coins INT, wins INT DEFAULT 0, losses INT DEFAULT 0,
    month TEXT DEFAULT '', month_points INT DEFAULT 0, platform INT, push_token TEXT,
    bonus_day INT DEFAULT -1, video_allowed_until INT DEFAULT 0, next_video_at INT DEFAULT 0);
CREATE INDEX IF NOT EXISTS players_by_points ON players (points DESC, id);
CREATE INDEX IF NOT EXISTS players_by_month ON players (month, month_points);
CREATE INDEX IF NOT EXISTS players_by_university ON players (university);
CREATE TABLE IF NOT EXISTS credentials (
    player INTEGER PRIMARY KEY, email TEXT NOT NULL UNIQUE, password_hash TEXT NOT NULL,
    recovery_hash TEXT DEFAULT '', recovery_until INT DEFAULT 0, social_identity TEXT UNIQUE);
CREATE TABLE IF NOT EXISTS sessions (
    id INTEGER PRIMARY KEY, player INT, fingerprint TEXT NOT NULL UNIQUE);
CREATE TABLE IF NOT EXISTS purchases (player INT, shelf INT, item INT, UNIQUE (player, shelf, item));
CREATE TABLE IF NOT EXISTS rewards (
    player INT, reward INT, description TEXT, count INT DEFAULT 1, UNIQUE (player, reward));
CREATE TABLE IF NOT EXISTS events (
    id INTEGER PRIMARY KEY, player INT, type INT, text TEXT, reward INT, time INT,
    deed INT DEFAULT 0, doer INT DEFAULT 0);
CREATE INDEX IF NOT EXISTS events_by_player ON events (player);
CREATE TABLE IF NOT EXISTS theme_results (
    player INT, theme INT, asked INT, correct INT, UNIQUE (player, theme));
CREATE TABLE IF NOT EXISTS last_questions (
    player INT, place INT, question TEXT, report INT DEFAULT 0, UNIQUE (player, place));

CREATE TABLE IF NOT EXISTS duels (
    id INTEGER PRIMARY KEY, mode INT, subject INT, moved_at INT, asked_at INT DEFAULT 0,
    removed_answer INT DEFAULT 0, first_theme INT DEFAULT 0, second_theme INT DEFAULT 0,
    refreshed INT DEFAULT 0, winner INT DEFAULT 0, due_at INT DEFAULT 0);
CREATE INDEX IF NOT EXISTS running_duels ON duels (due_at) WHERE winner = 0;
CREATE TABLE IF NOT EXISTS duel_seats (
    duel INT, seat INT, player INT, marks TEXT, spent INT, coins INT, UNIQUE (duel, seat));
CREATE INDEX IF NOT EXISTS duel_seats_by_player ON duel_seats (player);
CREATE TABLE IF NOT EXISTS duel_questions (
    duel INT, number INT, theme INT, question TEXT, UNIQUE (duel, number));
CREATE TABLE IF NOT EXISTS live_games (
    id INTEGER PRIMARY KEY, kind INT, questions TEXT, number INT, asked_at INT, deadline INT);
CREATE TABLE IF NOT EXISTS live_seats (
    game INT, seat INT, player INT, correct INT, spent INT, done INT, gone INT, answers_at INT,
    UNIQUE (game, seat));
CREATE TABLE IF NOT EXISTS tournaments (
    id INTEGER PRIMARY KEY, series INT, edition INT, state INT, starts_at INT DEFAULT 0);
CREATE INDEX IF NOT EXISTS tournaments_by_state ON tournaments (state);
CREATE TABLE IF NOT EXISTS entrants (
    tournament INT, place INT, player INT, UNIQUE (tournament, place));
CREATE TABLE IF NOT EXISTS matches (
    tournament INT, round INT, slot INT, duel INT, UNIQUE (tournament, round, slot));

CREATE TABLE IF NOT EXISTS way_states (
    player INTEGER PRIMARY KEY, extra_stars INT, wait_until INT,
    category INT, number INT, question TEXT, tried TEXT);
CREATE TABLE IF NOT EXISTS way_stars (
    player INT, category INT, number INT, stars INT, UNIQUE (player, category, number));

CREATE TABLE IF NOT EXISTS friends (player INT, friend INT, UNIQUE (player, friend));
CREATE TABLE IF NOT EXISTS invitations (
    invitee INT, inviter INT, subject INT, time INT, UNIQUE (invitee, inviter));
CREATE TABLE IF NOT EXISTS base_questions (
    id INTEGER PRIMARY KEY, author INT, theme INT, text TEXT, answer TEXT,
    wrong1 TEXT, wrong2 TEXT, wrong3 TEXT, from_game INT, time INT);
CREATE INDEX IF NOT EXISTS base_questions_by_theme ON base_questions (theme);
CREATE TABLE IF NOT EXISTS comments (id INTEGER PRIMARY KEY, question INT, author INT, text TEXT);
CREATE INDEX IF NOT EXISTS comments_by_question ON comments (question);
CREATE TABLE IF NOT EXISTS votes (
    question INT, player INT, vote INT, special INT, UNIQUE (question, player));
CREATE TABLE IF NOT EXISTS proposals (
    id INTEGER PRIMARY KEY, login TEXT, theme INT, text TEXT, answer TEXT,
    wrong1 TEXT, wrong2 TEXT, wrong3 TEXT, time INT);
)";

// A university that nobody holds goes, and its id is never given again, so that a rating page that
// still names it shows no other one.
constexpr const char* universitiesTable = R"(
CREATE TABLE IF NOT EXISTS universities (
    id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT, folded TEXT NOT NULL UNIQUE,
    town TEXT DEFAULT '')
)";

// What ends with the process still lies in tables, so that a failed command undoes it too.
constexpr const char* passingTables = R"(
CREATE TEMP TABLE searches (player INT, mode INT, pool INT, since INT, UNIQUE (player, mode));
CREATE TEMP TABLE passes (
    purpose INT, secret TEXT, network TEXT, name TEXT, expires_at INT, UNIQUE (purpose, secret));
CREATE INDEX passes_by_expiry ON passes (expires_at);
)";

void runScript(Database& db, const QString& script)
{
    for (const QString& statement : script.trimmed().split(u';', Qt::SkipEmptyParts))
        db.run(statement);
}

struct LaterColumn {
    const char* table;
    const char* name;
    const char* definition;
};

/// Columns that came after their table, as the files of older builds lack them.
constexpr LaterColumn laterColumns[] = {
    {"players", "likeness", "TEXT NOT NULL DEFAULT ''"},
    {"events", "deed", "INT DEFAULT 0"},
    {"events", "doer", "INT DEFAULT 0"},
    {"last_questions", "report", "INT DEFAULT 0"},
};

void addLaterColumns(Database& db)
{
    for (const auto [table, name, definition] : laterColumns) {
        const QString query = QString("SELECT name FROM pragma_table_info('%1')").arg(table);
        if (!db.column<QString>(query).contains(name))
            db.run(QString("ALTER TABLE %1 ADD COLUMN %2 %3").arg(table, name, definition));
    }
}

/// The files of older builds gave the highest id of a university again once it had gone: their
/// rows move into a table that does not.
void createUniversities(Database& db)
{
    const QString older =
        db.column<QString>("SELECT sql FROM sqlite_master WHERE name = 'universities'").value(0);
    const bool givesIdsAgain = !older.isEmpty() && !older.contains("AUTOINCREMENT");
    if (givesIdsAgain)
        db.run("ALTER TABLE universities RENAME TO older_universities");
    db.run(universitiesTable);
    if (givesIdsAgain) {
        db.run("INSERT INTO universities SELECT * FROM older_universities");
        db.run("DROP TABLE older_universities");
    }
}

/// Each start brings every player's likeness up to the rules of this build, so that logins stored
/// before a rule came are compared by it too. Look-alikes that both exist by then keep their
/// accounts, so the index is not unique.
void refreshLikeness(Database& db)
{
    for (const Row& player : db.rows("SELECT id, login, likeness FROM players")) {
        const QString likeness = likenessOf(player.text("login"));
        if (likeness != player.text("likeness"))
            db.run("UPDATE players SET likeness = ? WHERE id = ?", likeness, player.integer("id"));
    }
    db.run("CREATE INDEX IF NOT EXISTS players_by_likeness ON players (likeness)");
}

} // namespace

void createSchema(Database& db)
{
    // A commit then outlives the process without waiting for the disk.
    runScript(db, "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
                  "PRAGMA temp_store = MEMORY");
    db.transact([&db] {
        runScript(db, lastingTables);
        createUniversities(db);
        addLaterColumns(db);
        refreshLikeness(db);
    });
    runScript(db, passingTables);
}

} // namespace host
