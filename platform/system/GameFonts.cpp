#include "GameFonts.h"

#include "ThreadPlacement.h"

#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QHash>
#include <QStringList>
#include <algorithm>
#include <dlfcn.h>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace thornmere {

namespace {

struct FontSubstitute {
    QLatin1String family;
    QStringList substitutes;
};

// "URW Chancery L" is the older name of the same URW font (Debian's gsfonts).
const std::vector<FontSubstitute>& SubstituteTable() {
    static const std::vector<FontSubstitute> table = {
        {QLatin1String("ZapfChan Bd BT"), {QStringLiteral("Z003"), QStringLiteral("URW Chancery L")}},
        {QLatin1String("MS Sans Serif"), {QString(kInterfaceFace)}},
    };
    return table;
}

// Every face a text of the programs is drawn with: the game's names (each through its substitutes) and the
// faces named outright.
const QStringList& GameFaces() {
    static const QStringList faces = {QStringLiteral("ZapfChan Bd BT"), QStringLiteral("MS Sans Serif"),
                                      QString(kInterfaceFace), QString(kLabelFace)};
    return faces;
}

// fontconfig's own set-up, from the fontconfig that Qt Gui loads (the programs do not link it themselves);
// none where Qt draws without it. Looked up by the thread that starts the set-up, before it starts the
// thread: the look-up takes the dynamic loader's lock, which the starter holds next for the libraries it
// loads (the application object's platform plugin), and the set-up's thread would wait for them first.
using FontconfigSetUp = int (*)();
FontconfigSetUp FindFontconfigSetUp() {
    return reinterpret_cast<FontconfigSetUp>(dlsym(RTLD_DEFAULT, "FcInit"));
}

// fontconfig takes no lock while it sets itself up: a thread that asks for it meanwhile sets it all up again
// on its own. So the first look-up waits for the set-up's thread.
class FontSetUp {
  public:
    FontSetUp() = default;
    FontSetUp(const FontSetUp&) = delete;
    FontSetUp& operator=(const FontSetUp&) = delete;
    ~FontSetUp() { Wait(); }

    void Start() {
        const std::lock_guard lock(guard_);
        if (started_) return;
        started_ = true;
        if (const FontconfigSetUp setUp = FindFontconfigSetUp())
            thread_ = ThreadOffCallersCpu([setUp] { (void)setUp(); });
    }

    void Wait() {
        const std::lock_guard lock(guard_);
        if (thread_.joinable()) thread_.join();
    }

  private:
    std::mutex guard_;
    std::thread thread_;
    bool started_ = false;
};

FontSetUp& TheFontSetUp() {
    static FontSetUp setUp;
    return setUp;
}

// The database names a family held by several foundries "Family [foundry]"; the family is the part before.
bool Installed(const QString& family) {
    TheFontSetUp().Wait();
    const QStringList families = QFontDatabase::families();
    return std::any_of(families.begin(), families.end(), [&](const QString& entry) {
        const qsizetype foundry = entry.indexOf(QLatin1String(" ["));
        return QStringView(entry)
                   .left(foundry < 0 ? entry.size() : foundry)
                   .compare(family, Qt::CaseInsensitive) == 0;
    });
}

std::optional<QString> LookUpInstalledFamilyFor(const QString& family) {
    if (Installed(family)) return family;
    for (const FontSubstitute& row : SubstituteTable()) {
        if (family.compare(row.family, Qt::CaseInsensitive) != 0) continue;
        for (const QString& substitute : row.substitutes)
            if (Installed(substitute)) return substitute;
    }
    return std::nullopt;
}

// A window asks for its faces once a control: each answer is kept, since the machine's fonts stay as they are
// while a program runs and every look-up walks the whole list of installed families.
std::optional<QString> InstalledFamilyFor(const QString& family) {
    static std::mutex guard;
    static QHash<QString, std::optional<QString>> known;
    const std::lock_guard lock(guard);
    const auto found = known.constFind(family);
    if (found != known.constEnd()) return *found;
    return *known.insert(family, LookUpInstalledFamilyFor(family));
}

} // namespace

void StartFontSetUp() {
    TheFontSetUp().Start();
}

void WaitForFontSetUp() {
    TheFontSetUp().Wait();
}

void InstallGameFonts() {
    for (const FontSubstitute& row : SubstituteTable())
        QFont::insertSubstitutions(row.family, row.substitutes);
    QFont font = QGuiApplication::font();
    font.setFamilies({QString(kInterfaceFace)});
    QGuiApplication::setFont(font);
}

bool FontAvailable(const QString& family) {
    return InstalledFamilyFor(family).has_value();
}

QString ResolveFontFamily(const QString& family) {
    return InstalledFamilyFor(family).value_or(QGuiApplication::font().family());
}

QStringList MissingGameFaces() {
    QStringList missing;
    for (const QString& face : GameFaces())
        if (!FontAvailable(face)) missing.append(face);
    return missing;
}

} // namespace thornmere
