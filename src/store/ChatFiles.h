#pragma once

#include <QString>

class ChatFile;
class Logs;

/// An account: its login on the game host that it belongs to.
struct ChatOwner {
    QString host; ///< The game host's address and port, as the app reaches it.
    QString login;
    bool operator==(const ChatOwner&) const = default;
};

/// Whose chat the chat file holds. Each account has a file of its own, named after its host and
/// its login as the host compares logins, with letter case set aside. A file that once served a
/// login alone, on whatever host, goes to the first account of that login that signs in. The file
/// that all accounts of the device once shared goes whole to the first account that signs in
/// having written in it, or to the first of all when nobody wrote in it. With no account, no file
/// is open.
class ChatFiles {
public:
    ChatFiles(ChatFile& file, Logs& logs, QString folder)
        : file(file), logs(logs), folder(std::move(folder))
    {
    }

    /// Brings the shared file up to the current version, and opens the owner's file.
    void open();
    /// The owner stays, for the next `open`.
    void close();
    /// Opens the file of this account; one with an empty login closes it.
    void setOwner(const ChatOwner& account);
    /// An account of another host is not signed in on this one: its file closes.
    void leaveOtherHosts(const QString& host);

private:
    void openOwners();
    void takeEarlierFile(const QString& path);
    bool mayTakeShared() const;
    void move(const QString& from, const QString& to);
    QString sharedPath() const;
    QString loginsPath() const;
    QString pathOf(const ChatOwner& account) const;

    ChatFile& file;
    Logs& logs;
    QString folder;
    ChatOwner owner; ///< Case-folded; an empty login for none.
};
