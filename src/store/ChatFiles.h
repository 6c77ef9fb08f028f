#pragma once

#include <QString>

class ChatFile;
class Logs;

/// Whose chat the chat file holds. Each account has a file of its own, named after its login as
/// the host compares logins, with letter case set aside. The file that all accounts of the device
/// once shared goes whole to the first account that signs in having written in it, or to the
/// first of all when nobody wrote in it. With no account, no file is open.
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
    /// Opens the file of this login; an empty one closes it.
    void setOwner(const QString& login);

private:
    void openOwners();
    bool mayTakeShared() const;
    void takeShared(const QString& path);
    QString sharedPath() const;
    QString pathOf(const QString& owner) const;

    ChatFile& file;
    Logs& logs;
    QString folder;
    QString owner; ///< Case-folded; empty for none.
};
