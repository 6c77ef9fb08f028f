#pragma once

#include "store/AccreditationStore.h"
#include "store/ChatFiles.h"
#include "store/ChatStore.h"
#include "store/OlderTestsStore.h"

#include <QImage>

/// The app's databases: the signed-in account's chat, and the banks of one language.
class LocalStore {
public:
    struct Setup {
        /// Holds "db/" and "PI128".
        QString storageFolder;
        /// Holds "langs/".
        QString packageFolder;
        std::function<QDateTime()> now;
        /// The picture PI128; asked for only while its file is missing.
        std::function<QImage()> picture;
        SchemaVersion dbVersion;
    };

    LocalStore(Setup setup, Logs& logs, Random& random);

    /// Creates what is missing in the storage folder and opens the databases of the language.
    /// A step that fails is logged, and the others go on.
    void createDb(const QString& code);
    void closeAll();

    /// The chat from now on is this account's own; with an empty login, nobody's: then the chat
    /// finds nothing and keeps nothing.
    void useChatOf(const ChatOwner& account) { chatFiles.setOwner(account); }
    /// Only an account of this host keeps its chat open.
    void useChatOnlyOn(const QString& host) { chatFiles.leaveOtherHosts(host); }
    /// Empty while no chat file is open.
    const QString& chatPath() const { return sqlConnectionSync.path(); }

private:
    void writePicture();
    QString ownCopy(const QString& name, const QString& code);
    QString languageFolder(const QString& code) const;
    QString databaseFolder() const;

    Setup setup;
    Logs& logs;
    ChatFile sqlConnectionSync;
    ChatFiles chatFiles;

public:
    // Last, because they are built from the members above.
    ChatStore chat;
    AccreditationStore accreditation;
    OlderTestsStore older;
};
