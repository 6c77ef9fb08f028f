#pragma once

#include "host/core/Peers.h"
#include "host/core/Reply.h"
#include "protocol/Fields.h"

#include <QHash>

namespace host {

struct Request;
using Handler = std::function<void(Request&)>;

/// One command while it is carried out.
struct Request {
    void reply(ReplyCode code, const Values& values = {}) const
    {
        peers.send(connection, ok(code, values));
    }

    /// An error that, unlike a `Refusal`, keeps the command's changes.
    void reply(ErrorCode code, const Values& values = {}) const
    {
        peers.send(connection, error(code, values));
    }

    /// For a command that has no reply of its own: the app sends an unanswered one again.
    void acknowledge() const { reply(ReplyCode::silentOkReply); }

    Peers& peers;
    ConnectionId connection = 0;

    /// The sender of a signed command.
    PlayerId player = 0;

    /// What follows the word, or the login and the key of a signed command.
    Fields fields;

    /// A handler may leave slow work here. It runs on another thread, where it must touch nothing
    /// shared, and returns the rest of the command. Only this connection waits for it.
    std::function<Handler()> slowWork;

    /// Slow work waits for a thread behind all work of a higher priority, and behind the earlier
    /// work of its own. A clean sign-in has 0; work for a sender that failed or flooded lately has
    /// less, so that no one can hold up another's by queueing up their own.
    int slowWorkPriority = 0;

    /// For slow work that counts for its sender, such as the check of a password: `beginSlowWork`
    /// runs on this thread as the work takes a thread, and may refuse the command in its place;
    /// `endSlowWork` runs on this thread once the work has ended, before the rest of the command,
    /// even if the connection has closed meanwhile.
    Handler beginSlowWork;
    std::function<void()> endSlowWork;
};

enum class Access { signedIn, open };

/// Every command word with its handler.
class Commands {
public:
    struct Command {
        Handler handler;
        Access access = Access::signedIn;
    };

    template <class Feature>
    struct Entry {
        const char* word;
        void (Feature::*method)(Request&);
        Access access = Access::signedIn;
    };

    void define(const QString& word, const Command& command) { table.insert(word, command); }

    template <class Feature>
    void add(Feature* feature, std::initializer_list<Entry<std::type_identity_t<Feature>>> entries)
    {
        for (const auto& [word, method, access] : entries)
            define(word, {std::bind_front(method, feature), access});
    }

    /// Refuses a word that is unknown.
    Command find(const QString& word) const
    {
        require(table.contains(word), ErrorCode::unknownCommandError);
        return table.value(word);
    }

private:
    QHash<QString, Command> table;
};

} // namespace host
