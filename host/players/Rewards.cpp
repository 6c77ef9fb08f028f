/*
 * Counts each player's rewards by id and announces every grant as an event.
 */
#include "host/players/Rewards.h"

#include "host/core/Phrases.h"

namespace host {

void Rewards::grant(PlayerId player, const Reward& reward)
{
    // A repeated grant raises the count and keeps the description stored first, while the event
    // below uses the one just passed.
    ground.db.run("INSERT INTO rewards (player, reward, description) VALUES (?, ?, ?) "
                  "ON CONFLICT DO UPDATE SET count = count + 1",
                  player, reward.id, reward.description);
    events.add(player, EventType::reward, ground.say(phrase::rewarded).arg(reward.description),
               reward.id);
}

Value Rewards::listOf(PlayerId player)
{
    const auto record = [](const Row& reward) {
        // The app turns "()" and "[]" into "*" and "/" before it splits the list.
        return join("[]", {reward.integer("reward"),
                           reward.integer("count") > 1 ? reward.text("count") : QString(),
                           disguised(reward.text("description"), {"*", "/"})});
    };
    // The count is left blank for a reward held once. Ordering by rowid keeps rewards in the order
    // first earned, since a repeat updates its row in place.
    return joinEach("()",
                    ground.db.rows("SELECT * FROM rewards WHERE player = ? ORDER BY rowid", player),
                    record);
}

} // namespace host
