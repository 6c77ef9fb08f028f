#pragma once

#include "app/AppMain.h"
#include "kit/Finger.h"
#include "kit/ManualClock.h"
#include "kit/ScriptedBrowser.h"
#include "kit/ScriptedHost.h"
#include "kit/ScriptedPush.h"
#include "kit/ScriptedSite.h"
#include "platform/Guard.h"
#include "platform/KeyStore.h"
#include "platform/Random.h"
#include "platform/SoundPlayer.h"

#include <QTemporaryDir>

struct PhoneOptions {
    QSize size = Layout::designSize;
    int appOS = 1;
    QString language = "en";
    QString packageDir = PACKAGE_DIR;
    PushService::Availability pushAvailability = PushService::SUCCESS;
    QString homeDir;          ///< Empty: a temporary folder.
    bool showsHelp = false;   ///< Else help windows are switched off, and sounds on.
    bool realNetwork = false; ///< Else the app talks to `host` and `site`.
    bool realBrowser = false; ///< Else web pages open in `browser`.
};

/// The app on a pretend device with storage of its own, worked as a player would work it.
/// What cannot be done, such as a tap on a text that is not there, throws.
class Phone : SoundPlayer {
public:
    Phone();
    ~Phone() override;

    /// Starts the app, in place of any that runs, with `options` and the storage as it is.
    void launch();
    /// Launches and lets the start-up take its course.
    void start();
    /// Starts signed in as "anna", with session key "key", 3000 points and avatar 7.
    void startSignedIn();
    void advance(Millis duration);
    /// Long enough for a page switch, a window or the menu.
    void settle() { advance(450ms); }
    /// Opens a page as if `data` had come for it.
    void open(PageId page, const QString& data = {});

    /// Scrolls the topmost such text, or the node, into view and taps its middle.
    void tap(const QString& text);
    void tap(Node& node);
    void tapNamed(const QString& name) { tap(named(name)); }
    /// Replaces the text of the input of that name, by keys.
    void type(const QString& name, const QString& text);
    void drag(QPointF from, QPointF to);
    void pressBack() { finger().key(Qt::Key_Escape); }
    void tapMenuItem(const QString& text);

    /// The texts on the page and its windows, in child order, without the hidden ones.
    QStringList texts();
    bool sees(const QString& text) { return texts().contains(text); }
    /// The paths and names of the pictures on the page and its windows.
    QStringList pictures();
    /// The first node of that name anywhere on the page; null for none.
    Node* find(const QString& name);
    template <class T = Node>
    T& named(const QString& name)
    {
        if (auto* node = dynamic_cast<T*>(find(name)))
            return *node;
        throw std::runtime_error("nothing of that kind is named " + name.toStdString());
    }
    PageId page() { return shell().pageSwitch.curPage; }
    QString title() { return shell().statusBar.title.text(); }
    QString notice() { return shell().notices.text(); }
    /// The language's text for a key.
    QString ln(const QString& key) { return shell().ln.plain(key); }
    /// Event-log lines about uncaught errors and missing language keys.
    QStringList faults() const;

    AppMain& app();
    Shell& shell() { return app().shell; }
    Features& features() { return app().features; }
    Stage& stage();
    Finger& finger();
    ManualClock& clock();
    ScriptedHost& host();
    ScriptedSite& site();
    ScriptedBrowser& browser();
    ScriptedPush& push();
    /// Holds "config" and "data", as XDG_CONFIG_HOME and XDG_DATA_HOME would.
    QString homeDir() const { return options.homeDir.isEmpty() ? folder.path() : options.homeDir; }
    QString configDir() const { return homeDir() + "/config/Cortamendix"; }
    QString storageDir() const { return homeDir() + "/data/Cortamendix"; }
    /// Writes an app.ini that leads to a host on this machine.
    void pointAtHost(quint16 gamePort, quint16 httpPort) const;

    PhoneOptions options;
    QStringList eventLog;
    QStringList trafficLog;
    QList<std::pair<Sound, double>> sounds; ///< Each with its volume.
    bool hasExited = false;

private:
    struct Run;

    void play(const QString& file, double volume) override;
    void quit();

    QTemporaryDir folder;
    std::unique_ptr<Run> run;
};
