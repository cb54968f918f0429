// Loads the built library the way a host program does and checks what it
// exports. The interfaces are declared here as a host declares them, on its
// own side and in the same namespace: the library's headers are not used.

#include <QLibrary>
#include <QProcess>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTest>

namespace OstrelInterfaces
{
// Root interface of what the factory returns. The host side must declare its virtual functions in
// the library's order, because a call through a pointer the library created picks its function by
// slot position, not by name.
class IOstrelInterface
{
public:
    // The destructor is declared first, so AddRef and Release take the slots after it. Adding a
    // virtual function above them here would make both calls land on different functions in the
    // library's object.
    virtual ~IOstrelInterface() {}
    // Called once, in createDatabaseByPlainName, and always followed at once by Release.
    virtual void AddRef() = 0;
    virtual void Release() = 0;
};

// The library passes each database it builds to the host as this interface. CRegistry calls only
// GetType and GetName, but LoadData must stay declared ahead of them: without it, GetType would
// occupy the slot that LoadData holds in the library's object. ShowContent comes last and shifts
// nothing above it.
class IOstrelCommonDatabase
{
public:
    virtual ~IOstrelCommonDatabase() {}
    virtual void LoadData() = 0;
    virtual int GetType() const = 0;
    // The returned reference points into the database object. CRegistry appends the text to its
    // own list during the call, so the recorded names are held by the registry itself.
    virtual const QString& GetName() const = 0;
    virtual void ShowContent() = 0;
};

// The host side of the registration handshake. The host implements it and hands it to the factory,
// and the library calls RegisterDatabase on it; the test expects exactly eight such calls, in a
// fixed order.
class IOstrelHostRegistry
{
public:
    virtual ~IOstrelHostRegistry() {}
    virtual void RegisterDatabase(IOstrelCommonDatabase* pDatabase) = 0;
};
} // namespace OstrelInterfaces

namespace
{
// Records every registration in arrival order. Its two lists grow together, so index i in both
// describes the same database; that pairing is what the two comparisons in
// createDatabaseByPlainName rely on.
class CRegistry : public OstrelInterfaces::IOstrelHostRegistry
{
public:
    void RegisterDatabase(OstrelInterfaces::IOstrelCommonDatabase* pDatabase) override
    {
        // Type and name are read inside the call itself, so the later comparison sees exactly the
        // order in which the library registered its databases.
        lstTypes.append(pDatabase->GetType());
        lstNames.append(pDatabase->GetName());
    }
    // Parallel to lstNames: one entry per RegisterDatabase call, never reordered.
    QList<int> lstTypes;
    QStringList lstNames;
};

// Signature of the factory the library exports: it takes the host's registry and returns the
// manager as the root interface. resolve yields an untyped function pointer that is cast to this
// type, so a disagreement in parameters or return type would not be caught when compiling.
typedef OstrelInterfaces::IOstrelInterface* (*TCreateDatabase)(OstrelInterfaces::IOstrelHostRegistry*);

// The demangled names of the library's defined dynamic symbols.
QSet<QString> DynamicSymbols()
{
    // Runs nm on the built file. -D reads the dynamic symbol table, which holds what a host can
    // bind to at run time; --defined-only drops symbols the library only imports; --demangle turns
    // C++ names into readable signatures, so the rows below can be plain text.
    QProcess nm;
    nm.start(QStringLiteral("nm"), { QStringLiteral("-D"), QStringLiteral("--defined-only"),
                                     QStringLiteral("--demangle"), QStringLiteral(OSTREL_LIBRARY_FILE) });
    // waitForFinished returns false when nm cannot start or runs longer than 60000 ms. That case,
    // or a nonzero exit, yields an empty set, which initTestCase turns into a failure. Otherwise
    // every row that expects absence would pass for want of symbols.
    if (!nm.waitForFinished(60000) || nm.exitCode() != 0)
        return QSet<QString>();
    QSet<QString> setSymbols;
    // The whole output is read once nm has finished. A trailing newline leaves an empty last
    // element, which the parsing below skips because it holds no blank.
    const QStringList lstLines = QString::fromUtf8(nm.readAllStandardOutput()).split(QLatin1Char('\n'));
    for (const QString& sLine : lstLines) {
        // "<address> <type> <name>"; the name may hold blanks.
        const int nFirst = sLine.indexOf(QLatin1Char(' '));
        // Only the first two blanks separate fields; the name is everything after the second. For
        // "0000000000012340 T OstrelPipeDatabase::CPipe::GetName() const", nFirst is 16 and
        // nSecond is 18, and mid(19) returns the signature with its inner blank kept.
        const int nSecond = nFirst < 0 ? -1 : sLine.indexOf(QLatin1Char(' '), nFirst + 1);
        // nSecond stays -1 when a line has fewer than two blanks, so such a line adds nothing.
        // trimmed strips whitespace at both ends, so set lookups compare exactly against the row
        // strings.
        if (nSecond > 0)
            setSymbols.insert(sLine.mid(nSecond + 1).trimmed());
    }
    // Returned by value. An empty set means nm failed or printed no line with a name.
    return setSymbols;
}
} // namespace

// Qt Test runs initTestCase first, then each test slot in declaration order. exportedSurface runs
// once for every row that exportedSurface_data adds, receiving that row's values by column name.
class TestExports : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    // Checks that the factory is reachable by its unmangled name and that calling it registers the
    // expected databases in the expected order.
    void createDatabaseByPlainName();
    void exportedSurface_data();
    // Runs once per row, judging each listed signature against the shared symbol set.
    void exportedSurface();

private:
    // Filled once by initTestCase and only read afterwards, by both test functions.
    QSet<QString> m_setSymbols;
};

void TestExports::initTestCase()
{
    // nm runs once here rather than once per row; every row shares the one set.
    m_setSymbols = DynamicSymbols();
    // When initTestCase fails, Qt Test runs none of the test functions, so no row is judged
    // against an empty set.
    QVERIFY2(!m_setSymbols.isEmpty(), "nm could not read the library's dynamic symbol table");
}

void TestExports::createDatabaseByPlainName()
{
    // OSTREL_LIBRARY_FILE must expand to a string literal, since QStringLiteral wraps it. The same
    // path goes to nm, so both views of the library come from the one file.
    QLibrary library(QStringLiteral(OSTREL_LIBRARY_FILE));
    // load fails if the file or one of its dependencies cannot be found; errorString then carries
    // the loader's reason into the failure message.
    QVERIFY2(library.load(), qPrintable(library.errorString()));
    // resolve looks the symbol up exactly as written, so a C++ function with a mangled symbol
    // would not be found under "CreateDatabase".
    TCreateDatabase pCreate = reinterpret_cast<TCreateDatabase>(library.resolve("CreateDatabase"));
    QVERIFY(pCreate);
    // The demangled table must hold the bare name with no parameter list. A mangled C++ function
    // would appear as "CreateDatabase(...)" with its argument types, so this exact match shows
    // that the symbol carries a plain, unmangled name.
    QVERIFY(m_setSymbols.contains(QStringLiteral("CreateDatabase")));

    // The registry lives on this stack frame, and the checks below read it right after the factory
    // returns. They therefore hold only if registration happens inside that call.
    CRegistry registry;
    // The registry is passed as its interface pointer, so the library reaches RegisterDatabase
    // through the slot layout declared above.
    OstrelInterfaces::IOstrelInterface* pManager = pCreate(&registry);
    QVERIFY(pManager);
    // Order is compared, not just contents: eight entries in exactly this sequence. QCOMPARE on
    // the lists reports the first position that differs, and because the lists are parallel, the
    // first type here belongs to the first name below.
    QCOMPARE(registry.lstTypes, QList<int>({ 16, 11, 14, 10, 15, 12, 13, 17 }));
    // Names are compared as exact strings, non-Latin letters included, against the text each
    // database returns from GetName, in the same order as the types.
    QCOMPARE(registry.lstNames, QStringList({ QStringLiteral("КМС"), QStringLiteral("Трубы"),
                                              QStringLiteral("Теплоносители"), QStringLiteral("Климатология"),
                                              QStringLiteral("Потребители"), QStringLiteral("Материалы"),
                                              QStringLiteral("Проемы"), QStringLiteral("Приборы_по_DIN") }));
    // One AddRef followed by one Release goes through the host-declared slots. The pair is
    // balanced; no assertion follows, and the calls exercise the slot layout declared for
    // IOstrelInterface.
    pManager->AddRef();
    pManager->Release();
}

// Each row names a class (or function) and the signatures that must, or must
// not, be in the dynamic symbol table; a row catches a class whose members
// went missing as a whole (inline bodies under hidden visibility).
void TestExports::exportedSurface_data()
{
    // Each row supplies exact demangled signatures and whether every one of them must be present
    // (true) or absent (false) in the dynamic table. exportedSurface fetches these columns by the
    // same names and types.
    QTest::addColumn<QStringList>("signatures");
    QTest::addColumn<bool>("exported");

    // Prefixes each member with the qualified class name and "::"; members("A::B", {"f() const"})
    // yields {"A::B::f() const"}. Parameter types inside a member string must already be fully
    // qualified, as the demangler prints them.
    auto members = [](const QString& sClass, const QStringList& lstMembers) {
        QStringList lstFull;
        for (const QString& sMember : lstMembers)
            lstFull.append(sClass + QStringLiteral("::") + sMember);
        return lstFull;
    };

    // The qualified class name is held once, so the long member list below does not repeat it.
    const QString sPipe = QStringLiteral("OstrelPipeDatabase::CPipe");
    // A row lists only the members it requires; whatever else a class has is not checked either
    // way. Signatures follow the demangler's spelling, with const after the type ("QString
    // const&"), so writing "const QString&" would never match.
    QTest::newRow("CPipe") << members(sPipe, {
        QStringLiteral("CPipe()"), QStringLiteral("CPipe(QString const&, QString const&, QString const&, QString const&, QString const&)"),
        QStringLiteral("CPipe(OstrelPipeDatabase::CPipe const&)"), QStringLiteral("CPipe(OstrelPipeDatabase::CPipe&&)"),
        QStringLiteral("operator=(OstrelPipeDatabase::CPipe const&)"), QStringLiteral("operator=(OstrelPipeDatabase::CPipe&&)"),
        QStringLiteral("~CPipe()"),
        QStringLiteral("GetName() const"), QStringLiteral("GetDOutside() const"), QStringLiteral("GetDInside() const"),
        QStringLiteral("GetRoughness() const"), QStringLiteral("GetLamda() const"),
        QStringLiteral("SetName(QString const&)"), QStringLiteral("SetDOutside(QString const&)"),
        QStringLiteral("SetDInside(QString const&)"), QStringLiteral("SetRoughness(QString const&)"),
        QStringLiteral("SetLamda(QString const&)"),
        QStringLiteral("operator==(OstrelPipeDatabase::CPipe const&) const"),
        QStringLiteral("operator!=(OstrelPipeDatabase::CPipe const&) const"),
        QStringLiteral("operator<(OstrelPipeDatabase::CPipe const&) const"),
        QStringLiteral("operator>(OstrelPipeDatabase::CPipe const&) const") }) << true;
    // The vtable is appended outside members because its demangled name is "vtable for
    // OstrelPipeDatabase::CPipeDatabase", not a member path. QStringList concatenation keeps it in
    // the same row as the members.
    QTest::newRow("CPipeDatabase") << members(QStringLiteral("OstrelPipeDatabase::CPipeDatabase"), {
        QStringLiteral("CPipeDatabase()"), QStringLiteral("~CPipeDatabase()"), QStringLiteral("LoadData()"),
        QStringLiteral("GetType() const"), QStringLiteral("GetName() const"), QStringLiteral("ShowContent()"),
        QStringLiteral("SaveDataToDataBase() const"), QStringLiteral("GetPipes() const"),
        QStringLiteral("InsertPipe(OstrelPipeDatabase::CPipe const&)"),
        QStringLiteral("DeletePipe(OstrelPipeDatabase::CPipe const&)"), QStringLiteral("FindPipe(QString const&)"),
        QStringLiteral("FindPipe(QString const&) const") })
        + QStringList(QStringLiteral("vtable for OstrelPipeDatabase::CPipeDatabase")) << true;

    const QString sDevice = QStringLiteral("OstrelDeviceDINDatabase::CDeviceDIN");
    // This row requires a move constructor but lists no copy constructor or assignment operators,
    // so only the members named here are demanded of the class.
    QTest::newRow("CDeviceDIN") << members(sDevice, {
        QStringLiteral("CDeviceDIN()"), QStringLiteral("CDeviceDIN(QString const&, QString const&, QString const&, QString const&)"),
        QStringLiteral("CDeviceDIN(OstrelDeviceDINDatabase::CDeviceDIN&&)"), QStringLiteral("~CDeviceDIN()"),
        QStringLiteral("GetName() const"), QStringLiteral("GetExpenditureCold() const"),
        QStringLiteral("GetExpenditureHot() const"), QStringLiteral("GetPressure() const"),
        QStringLiteral("SetName(QString const&)"), QStringLiteral("SetExpenditureCold(QString const&)"),
        QStringLiteral("SetExpenditureHot(QString const&)"), QStringLiteral("SetPressure(QString const&)"),
        QStringLiteral("operator==(OstrelDeviceDINDatabase::CDeviceDIN const&) const"),
        QStringLiteral("operator!=(OstrelDeviceDINDatabase::CDeviceDIN const&) const"),
        QStringLiteral("operator<(OstrelDeviceDINDatabase::CDeviceDIN const&) const"),
        QStringLiteral("operator>(OstrelDeviceDINDatabase::CDeviceDIN const&) const") }) << true;
    // No vtable line, GetType or GetName here; only the listed members are checked for this class.
    QTest::newRow("CDeviceDINDatabase") << members(QStringLiteral("OstrelDeviceDINDatabase::CDeviceDINDatabase"), {
        QStringLiteral("CDeviceDINDatabase()"), QStringLiteral("LoadData()"), QStringLiteral("ShowContent()"),
        QStringLiteral("SaveDataToDataBase() const"), QStringLiteral("GetDeviceDINs() const"),
        QStringLiteral("InsertDeviceDIN(OstrelDeviceDINDatabase::CDeviceDIN const&)"),
        QStringLiteral("DeleteDeviceDIN(OstrelDeviceDINDatabase::CDeviceDIN const&)"),
        QStringLiteral("FindDeviceDIN(QString const&)"), QStringLiteral("FindDeviceDIN(QString const&) const") }) << true;

    // Even plain types passed by reference keep the reference in the demangled text, so the
    // signature must read "int const&" and "double const&", not "int" or "double".
    QTest::newRow("CCoolantParams") << members(QStringLiteral("OstrelCoolantDatabase::CCoolantParams"), {
        QStringLiteral("CCoolantParams()"), QStringLiteral("CCoolantParams(int const&, double const&, double const&, double const&)"),
        QStringLiteral("CCoolantParams(OstrelCoolantDatabase::CCoolantParams&&)"), QStringLiteral("~CCoolantParams()"),
        QStringLiteral("GetTemp() const"), QStringLiteral("GetC() const"), QStringLiteral("GetRo() const"),
        QStringLiteral("GetViscosity() const"), QStringLiteral("SetTemp(int const&)"), QStringLiteral("SetC(double const&)"),
        QStringLiteral("SetRo(double const&)"), QStringLiteral("SetViscosity(double const&)"),
        QStringLiteral("operator==(OstrelCoolantDatabase::CCoolantParams const&) const"),
        QStringLiteral("operator!=(OstrelCoolantDatabase::CCoolantParams const&) const"),
        QStringLiteral("operator<(OstrelCoolantDatabase::CCoolantParams const&) const"),
        QStringLiteral("operator>(OstrelCoolantDatabase::CCoolantParams const&) const") }) << true;
    // The lookups taking int const& appear in both const and non-const forms. Each overload is a
    // separate symbol and is checked separately, so losing one form fails the row.
    QTest::newRow("CCoolant") << members(QStringLiteral("OstrelCoolantDatabase::CCoolant"), {
        QStringLiteral("CCoolant()"), QStringLiteral("CCoolant(QString const&)"),
        QStringLiteral("CCoolant(OstrelCoolantDatabase::CCoolant&&)"), QStringLiteral("~CCoolant()"),
        QStringLiteral("GetName() const"), QStringLiteral("SetName(QString const&)"),
        QStringLiteral("GetCoolantParams() const"), QStringLiteral("FindCoolantParams(int const&)"),
        QStringLiteral("FindCoolantParams(int const&) const"),
        QStringLiteral("InsertCoolantParams(OstrelCoolantDatabase::CCoolantParams const&)"),
        QStringLiteral("DeleteCoolantParams(OstrelCoolantDatabase::CCoolantParams const&)"),
        QStringLiteral("operator==(OstrelCoolantDatabase::CCoolant const&) const"),
        QStringLiteral("operator!=(OstrelCoolantDatabase::CCoolant const&) const"),
        QStringLiteral("operator<(OstrelCoolantDatabase::CCoolant const&) const"),
        QStringLiteral("operator>(OstrelCoolantDatabase::CCoolant const&) const") }) << true;
    // DefineCoolantParams and GetUserDialogParams are checked like any other member: the row
    // asserts only that their symbols are present, not how they behave.
    QTest::newRow("CCoolantDatabase") << members(QStringLiteral("OstrelCoolantDatabase::CCoolantDatabase"), {
        QStringLiteral("CCoolantDatabase()"), QStringLiteral("LoadData()"), QStringLiteral("ShowContent()"),
        QStringLiteral("SaveDataToDataBase() const"), QStringLiteral("GetCoolants() const"),
        QStringLiteral("FindCoolant(QString const&)"), QStringLiteral("FindCoolant(QString const&) const"),
        QStringLiteral("InsertCoolant(OstrelCoolantDatabase::CCoolant const&)"),
        QStringLiteral("DeleteCoolant(OstrelCoolantDatabase::CCoolant const&)"),
        QStringLiteral("DefineCoolantParams(double const&, QString const&)"),
        QStringLiteral("GetUserDialogParams() const") }) << true;
    // Written out in full rather than through members, because it mixes class members, the
    // moc-generated staticMetaObject data symbol and two namespace-level functions. The set holds
    // data symbols as well as functions, so both kinds are matched the same way.
    QTest::newRow("loop dialog and loop XML") << QStringList({
        QStringLiteral("OstrelCoolantDatabase::CLoopsDialog::CLoopsDialog(QWidget*)"),
        QStringLiteral("OstrelCoolantDatabase::CLoopsDialog::GetLoop() const"),
        QStringLiteral("OstrelCoolantDatabase::CLoopsDialog::staticMetaObject"),
        QStringLiteral("OstrelCoolantDatabase::SaveData(QDomElement&, OstrelCoolantDatabase::TLoop const&)"),
        QStringLiteral("OstrelCoolantDatabase::LoadData(QDomElement const&, OstrelCoolantDatabase::TLoop&)") }) << true;

    const QString sSettlement = QStringLiteral("OstrelClimateDatabase::CSettlement");
    // Both copy and move are required in constructor and assignment form, along with setters that
    // take the season and monthly parameter types by const reference.
    QTest::newRow("CSettlement") << members(sSettlement, {
        QStringLiteral("CSettlement()"), QStringLiteral("CSettlement(QString const&)"),
        QStringLiteral("CSettlement(OstrelClimateDatabase::CSettlement const&)"),
        QStringLiteral("CSettlement(OstrelClimateDatabase::CSettlement&&)"),
        QStringLiteral("operator=(OstrelClimateDatabase::CSettlement const&)"),
        QStringLiteral("operator=(OstrelClimateDatabase::CSettlement&&)"), QStringLiteral("~CSettlement()"),
        QStringLiteral("GetName() const"), QStringLiteral("SetName(QString const&)"),
        QStringLiteral("GetColdSeasonParams() const"),
        QStringLiteral("SetColdSeasonParams(OstrelClimateDatabase::TColdSeasonParams const&)"),
        QStringLiteral("GetWarmSeasonParams() const"),
        QStringLiteral("SetWarmSeasonParams(OstrelClimateDatabase::TWarmSeasonParams const&)"),
        QStringLiteral("GetAverageMonthYearTemperature() const"),
        QStringLiteral("SetAverageMonthYearTemperature(OstrelClimateDatabase::TAverageMonthYearTemperature const&)"),
        QStringLiteral("GetAverageMonthYearPartialPressure() const"),
        QStringLiteral("SetAverageMonthYearPartialPressure(OstrelClimateDatabase::TAverageMonthYearPartialPressure const&)"),
        QStringLiteral("operator==(OstrelClimateDatabase::CSettlement const&) const"),
        QStringLiteral("operator!=(OstrelClimateDatabase::CSettlement const&) const"),
        QStringLiteral("operator<(OstrelClimateDatabase::CSettlement const&) const"),
        QStringLiteral("operator>(OstrelClimateDatabase::CSettlement const&) const") }) << true;
    // Standard container parameters print with their default allocator spelled out and a blank
    // before the closing angle bracket, as in "std::vector<T, std::allocator<T> >". The literal is
    // split in two only for width; adjacent literals join into one string.
    QTest::newRow("CRegion") << members(QStringLiteral("OstrelClimateDatabase::CRegion"), {
        QStringLiteral("CRegion()"), QStringLiteral("CRegion(QString const&)"),
        QStringLiteral("CRegion(OstrelClimateDatabase::CRegion const&)"),
        QStringLiteral("CRegion(OstrelClimateDatabase::CRegion&&)"),
        QStringLiteral("operator=(OstrelClimateDatabase::CRegion const&)"), QStringLiteral("~CRegion()"),
        QStringLiteral("GetName() const"), QStringLiteral("SetName(QString const&)"),
        QStringLiteral("GetSettlements() const"),
        QStringLiteral("SetSettlements(std::vector<OstrelClimateDatabase::CSettlement, "
                       "std::allocator<OstrelClimateDatabase::CSettlement> > const&)"),
        QStringLiteral("FindSettlement(QString const&)"), QStringLiteral("FindSettlement(QString const&) const"),
        QStringLiteral("InsertSettlement(OstrelClimateDatabase::CSettlement const&)"),
        QStringLiteral("DeleteSettlement(OstrelClimateDatabase::CSettlement const&)"),
        QStringLiteral("operator==(OstrelClimateDatabase::CRegion const&) const"),
        QStringLiteral("operator!=(OstrelClimateDatabase::CRegion const&) const"),
        QStringLiteral("operator<(OstrelClimateDatabase::CRegion const&) const"),
        QStringLiteral("operator>(OstrelClimateDatabase::CRegion const&) const") }) << true;
    // Same shape as CRegion, with CRegion as the element type of its vector parameter and of its
    // insert and delete arguments.
    QTest::newRow("CCountry") << members(QStringLiteral("OstrelClimateDatabase::CCountry"), {
        QStringLiteral("CCountry()"), QStringLiteral("CCountry(QString const&)"),
        QStringLiteral("CCountry(OstrelClimateDatabase::CCountry const&)"),
        QStringLiteral("CCountry(OstrelClimateDatabase::CCountry&&)"),
        QStringLiteral("operator=(OstrelClimateDatabase::CCountry const&)"), QStringLiteral("~CCountry()"),
        QStringLiteral("GetName() const"), QStringLiteral("SetName(QString const&)"),
        QStringLiteral("GetRegions() const"),
        QStringLiteral("SetRegions(std::vector<OstrelClimateDatabase::CRegion, "
                       "std::allocator<OstrelClimateDatabase::CRegion> > const&)"),
        QStringLiteral("FindRegion(QString const&)"), QStringLiteral("FindRegion(QString const&) const"),
        QStringLiteral("InsertRegion(OstrelClimateDatabase::CRegion const&)"),
        QStringLiteral("DeleteRegion(OstrelClimateDatabase::CRegion const&)"),
        QStringLiteral("operator==(OstrelClimateDatabase::CCountry const&) const"),
        QStringLiteral("operator!=(OstrelClimateDatabase::CCountry const&) const"),
        QStringLiteral("operator<(OstrelClimateDatabase::CCountry const&) const"),
        QStringLiteral("operator>(OstrelClimateDatabase::CCountry const&) const") }) << true;
    // FillCountryContainer's seven parameters must appear in declared order with the demangler's
    // spelling, including "unsigned int const&". Any change to that signature shows up here as
    // missing.
    QTest::newRow("CClimateDatabase") << members(QStringLiteral("OstrelClimateDatabase::CClimateDatabase"), {
        QStringLiteral("CClimateDatabase()"), QStringLiteral("~CClimateDatabase()"), QStringLiteral("LoadData()"),
        QStringLiteral("GetType() const"), QStringLiteral("GetName() const"), QStringLiteral("ShowContent()"),
        QStringLiteral("GetCountries() const"), QStringLiteral("FindCountry(QString const&)"),
        QStringLiteral("FindCountry(QString const&) const"),
        QStringLiteral("InsertCountry(OstrelClimateDatabase::CCountry const&)"),
        QStringLiteral("DeleteCountry(OstrelClimateDatabase::CCountry const&)"),
        QStringLiteral("FillCountryContainer(QString const&, QString const&, unsigned int const&, "
                       "OstrelClimateDatabase::TColdSeasonParams const&, OstrelClimateDatabase::TWarmSeasonParams const&, "
                       "OstrelClimateDatabase::TAverageMonthYearTemperature const&, "
                       "OstrelClimateDatabase::TAverageMonthYearPartialPressure const&)") })
        + QStringList(QStringLiteral("vtable for OstrelClimateDatabase::CClimateDatabase")) << true;
    // The climate database writes its tables through its viewer: no
    // SaveDataToDataBase; the viewer and its pages are not the host's.
    QTest::newRow("climate hidden") << QStringList({
        QStringLiteral("OstrelClimateDatabase::CClimateDatabase::SaveDataToDataBase() const"),
        QStringLiteral("OstrelClimateDatabase::CClimateDatabaseViewer::FillTree(std::vector<OstrelClimateDatabase::CCountry, "
                       "std::allocator<OstrelClimateDatabase::CCountry> > const&)"),
        QStringLiteral("OstrelClimateDatabase::CColdSeasonDialog::ReadValues() const"),
        QStringLiteral("OstrelClimateDatabase::WindDirectionFromText(QString const&)") }) << false;
    // The three-string constructor and the D and L accessors are matched by exact name, so
    // renaming any of them fails this row.
    QTest::newRow("CMaterial") << members(QStringLiteral("OstrelMaterialDatabase::CMaterial"), {
        QStringLiteral("CMaterial()"), QStringLiteral("CMaterial(QString const&, QString const&, QString const&)"),
        QStringLiteral("CMaterial(OstrelMaterialDatabase::CMaterial const&)"),
        QStringLiteral("CMaterial(OstrelMaterialDatabase::CMaterial&&)"),
        QStringLiteral("operator=(OstrelMaterialDatabase::CMaterial const&)"),
        QStringLiteral("operator=(OstrelMaterialDatabase::CMaterial&&)"), QStringLiteral("~CMaterial()"),
        QStringLiteral("GetName() const"), QStringLiteral("GetD() const"), QStringLiteral("GetL() const"),
        QStringLiteral("SetName(QString const&)"), QStringLiteral("SetD(QString const&)"),
        QStringLiteral("SetL(QString const&)"),
        QStringLiteral("operator==(OstrelMaterialDatabase::CMaterial const&) const"),
        QStringLiteral("operator!=(OstrelMaterialDatabase::CMaterial const&) const"),
        QStringLiteral("operator<(OstrelMaterialDatabase::CMaterial const&) const"),
        QStringLiteral("operator>(OstrelMaterialDatabase::CMaterial const&) const") }) << true;
    // SetMaterialGroups takes a vector of CMaterial, and the row checks it under that name as it
    // stands.
    QTest::newRow("CMaterialGroup") << members(QStringLiteral("OstrelMaterialDatabase::CMaterialGroup"), {
        QStringLiteral("CMaterialGroup()"), QStringLiteral("CMaterialGroup(QString const&)"),
        QStringLiteral("CMaterialGroup(OstrelMaterialDatabase::CMaterialGroup const&)"),
        QStringLiteral("CMaterialGroup(OstrelMaterialDatabase::CMaterialGroup&&)"),
        QStringLiteral("operator=(OstrelMaterialDatabase::CMaterialGroup const&)"),
        QStringLiteral("operator=(OstrelMaterialDatabase::CMaterialGroup&&)"), QStringLiteral("~CMaterialGroup()"),
        QStringLiteral("GetName() const"), QStringLiteral("SetName(QString const&)"),
        QStringLiteral("GetMaterials() const"),
        QStringLiteral("SetMaterialGroups(std::vector<OstrelMaterialDatabase::CMaterial, "
                       "std::allocator<OstrelMaterialDatabase::CMaterial> > const&)"),
        QStringLiteral("FindMaterial(QString const&)"), QStringLiteral("FindMaterial(QString const&) const"),
        QStringLiteral("InsertMaterial(OstrelMaterialDatabase::CMaterial const&)"),
        QStringLiteral("DeleteMaterial(OstrelMaterialDatabase::CMaterial const&)"),
        QStringLiteral("operator==(OstrelMaterialDatabase::CMaterialGroup const&) const"),
        QStringLiteral("operator!=(OstrelMaterialDatabase::CMaterialGroup const&) const"),
        QStringLiteral("operator<(OstrelMaterialDatabase::CMaterialGroup const&) const"),
        QStringLiteral("operator>(OstrelMaterialDatabase::CMaterialGroup const&) const") }) << true;
    // std::set prints with its comparator and allocator both spelled out. Pointer parameters print
    // with const after the pointee type, as in "QTableWidget const*", which the strings here
    // follow.
    QTest::newRow("CMaterialDatabase") << members(QStringLiteral("OstrelMaterialDatabase::CMaterialDatabase"), {
        QStringLiteral("CMaterialDatabase()"), QStringLiteral("~CMaterialDatabase()"), QStringLiteral("LoadData()"),
        QStringLiteral("GetType() const"), QStringLiteral("GetName() const"), QStringLiteral("ShowContent()"),
        QStringLiteral("SaveDataToDataBase() const"), QStringLiteral("GetMaterialsGroups() const"),
        QStringLiteral("FindMaterialGroup(QString const&)"), QStringLiteral("FindMaterialGroup(QString const&) const"),
        QStringLiteral("InsertMaterialGroup(OstrelMaterialDatabase::CMaterialGroup const&)"),
        QStringLiteral("DeleteMaterialGroup(OstrelMaterialDatabase::CMaterialGroup const&)"),
        QStringLiteral("ShowUserDialog(QString const&, QString const&, double const&, double const&) const"),
        QStringLiteral("GetUserDialogParams(QString&, double&, double&) const"),
        QStringLiteral("ShowLayers(std::set<OstrelMaterialDatabase::TLayerMaterialType, "
                       "std::less<OstrelMaterialDatabase::TLayerMaterialType>, "
                       "std::allocator<OstrelMaterialDatabase::TLayerMaterialType> > const&, QDialog*) const"),
        QStringLiteral("CalculateLayerResistance(QTableWidget const*) const") })
        + QStringList(QStringLiteral("vtable for OstrelMaterialDatabase::CMaterialDatabase")) << true;
    // InitMaterialList takes a vector iterator, which libstdc++ names
    // __gnu_cxx::__normal_iterator, so this row matches only builds against that standard library.
    // The SaveData and LoadData overloads for TLayerMaterialType are appended after members
    // because they are namespace functions.
    QTest::newRow("layer dialog and layer XML") << members(QStringLiteral("OstrelMaterialDatabase::CLayerDialog"), {
        QStringLiteral("CLayerDialog(OstrelMaterialDatabase::CMaterialDatabase const*, QWidget*)"),
        QStringLiteral("~CLayerDialog()"), QStringLiteral("staticMetaObject"),
        QStringLiteral("UpdateData(QString const&, QString const&, double const&, double const&)"),
        QStringLiteral("InitGroupList()"),
        QStringLiteral("InitMaterialList(__gnu_cxx::__normal_iterator<OstrelMaterialDatabase::CMaterialGroup const*, "
                       "std::vector<OstrelMaterialDatabase::CMaterialGroup, "
                       "std::allocator<OstrelMaterialDatabase::CMaterialGroup> > >)"),
        QStringLiteral("FindLayer(QComboBox const*, QString const&) const"),
        QStringLiteral("OnGroupComboChanged(int)"), QStringLiteral("OnMaterialComboChanged(int)"),
        QStringLiteral("OnBnClickedBtnOk()") })
        + QStringList({ QStringLiteral("OstrelMaterialDatabase::SaveData(QDomElement&, "
                                       "OstrelMaterialDatabase::TLayerMaterialType const&)"),
                        QStringLiteral("OstrelMaterialDatabase::LoadData(QDomElement const&, "
                                       "OstrelMaterialDatabase::TLayerMaterialType&)") }) << true;
    // A row marked false lists symbols that must be absent. Any of them appearing in the dynamic
    // table fails the row with an "exported:" message.
    QTest::newRow("material internals") << QStringList({
        QStringLiteral("OstrelMaterialDatabase::CMaterialRedactorDialog::CMaterialRedactorDialog(QWidget*)"),
        QStringLiteral("OstrelMaterialDatabase::CMaterialRowReader::Add(OstrelMaterialDatabase::SMaterialRow const&)"),
        QStringLiteral("OstrelMaterialDatabase::LayerResistance(QTableWidget const*)") }) << false;

    // The consumer norms: subcategory, category, database.
    QTest::newRow("CSubCategory") << members(QStringLiteral("OstrelConsumerDatabase::CSubCategory"), {
        QStringLiteral("CSubCategory()"), QStringLiteral("CSubCategory(QString const&)"),
        QStringLiteral("CSubCategory(OstrelConsumerDatabase::CSubCategory const&)"), QStringLiteral("CSubCategory(OstrelConsumerDatabase::CSubCategory&&)"),
        QStringLiteral("operator=(OstrelConsumerDatabase::CSubCategory const&)"), QStringLiteral("operator=(OstrelConsumerDatabase::CSubCategory&&)"),
        QStringLiteral("~CSubCategory()"),
        QStringLiteral("GetName() const"), QStringLiteral("SetName(QString const&)"),
        QStringLiteral("GetSubCategoryID() const"), QStringLiteral("SetSubCategoryID(int const&)"),
        QStringLiteral("GetUnit() const"), QStringLiteral("SetUnit(QString const&)"),
        QStringLiteral("GetExpenseGeneral() const"), QStringLiteral("SetExpenseGeneral(QString const&)"),
        QStringLiteral("GetExpenseHour() const"), QStringLiteral("SetExpenseHour(QString const&)"),
        QStringLiteral("GetExpenseDayGeneral() const"), QStringLiteral("SetExpenseDayGeneral(QString const&)"),
        QStringLiteral("GetExpenseHotWaterSupplyDay() const"), QStringLiteral("SetExpenseHotWaterSupplyDay(QString const&)"),
        QStringLiteral("GetExpenseHourGeneral() const"), QStringLiteral("SetExpenseHourGeneral(QString const&)"),
        QStringLiteral("GetExpenseHotWaterSupplyHour() const"), QStringLiteral("SetExpenseHotWaterSupplyHour(QString const&)"),
        QStringLiteral("GetExpenseSecondDeviceGeneral() const"), QStringLiteral("SetExpenseSecondDeviceGeneral(QString const&)"),
        QStringLiteral("GetExpenseHourDeviceGeneral() const"), QStringLiteral("SetExpenseHourDeviceGeneral(QString const&)"),
        QStringLiteral("GetExpenseColdWaterSupplySecondDevice() const"), QStringLiteral("SetExpenseColdWaterSupplySecondDevice(QString const&)"),
        QStringLiteral("GetExpenseColdWaterSupplyHourDevice() const"), QStringLiteral("SetExpenseColdWaterSupplyHourDevice(QString const&)"),
        QStringLiteral("GetExpenseHotWaterSupplySecondDevice() const"), QStringLiteral("SetExpenseHotWaterSupplySecondDevice(QString const&)"),
        QStringLiteral("GetExpenseHotWaterSupplyHourDevice() const"), QStringLiteral("SetExpenseHotWaterSupplyHourDevice(QString const&)"),
        QStringLiteral("GetExpenseSeparateDevices() const"), QStringLiteral("SetExpenseSeparateDevices(QString const&)"),
        QStringLiteral("operator==(OstrelConsumerDatabase::CSubCategory const&) const"),
        QStringLiteral("operator!=(OstrelConsumerDatabase::CSubCategory const&) const"),
        QStringLiteral("operator<(OstrelConsumerDatabase::CSubCategory const&) const"),
        QStringLiteral("operator>(OstrelConsumerDatabase::CSubCategory const&) const") }) << true;
    // The three non-copy constructors differ by parameters, one taking a vector of CSubCategory.
    // Each is a separate symbol, and all three are required.
    QTest::newRow("CConsumer") << members(QStringLiteral("OstrelConsumerDatabase::CConsumer"), {
        QStringLiteral("CConsumer()"), QStringLiteral("CConsumer(QString const&)"),
        QStringLiteral("CConsumer(QString const&, std::vector<OstrelConsumerDatabase::CSubCategory, std::allocator<OstrelConsumerDatabase::CSubCategory> > const&)"),
        QStringLiteral("CConsumer(OstrelConsumerDatabase::CConsumer const&)"), QStringLiteral("CConsumer(OstrelConsumerDatabase::CConsumer&&)"),
        QStringLiteral("operator=(OstrelConsumerDatabase::CConsumer const&)"), QStringLiteral("operator=(OstrelConsumerDatabase::CConsumer&&)"),
        QStringLiteral("~CConsumer()"),
        QStringLiteral("GetName() const"), QStringLiteral("SetName(QString const&)"),
        QStringLiteral("GetSubCategories() const"),
        QStringLiteral("FindSubCategory(QString const&)"), QStringLiteral("FindSubCategory(QString const&) const"),
        QStringLiteral("InsertSubCategory(OstrelConsumerDatabase::CSubCategory const&)"),
        QStringLiteral("DeleteSubCategory(OstrelConsumerDatabase::CSubCategory const&)"),
        QStringLiteral("operator==(OstrelConsumerDatabase::CConsumer const&) const"),
        QStringLiteral("operator!=(OstrelConsumerDatabase::CConsumer const&) const"),
        QStringLiteral("operator<(OstrelConsumerDatabase::CConsumer const&) const"),
        QStringLiteral("operator>(OstrelConsumerDatabase::CConsumer const&) const") }) << true;
    // Ends with its vtable line, like the pipe, climate and material database rows.
    QTest::newRow("CConsumerDatabase") << members(QStringLiteral("OstrelConsumerDatabase::CConsumerDatabase"), {
        QStringLiteral("CConsumerDatabase()"), QStringLiteral("~CConsumerDatabase()"), QStringLiteral("LoadData()"),
        QStringLiteral("GetType() const"), QStringLiteral("GetName() const"), QStringLiteral("ShowContent()"),
        QStringLiteral("SaveDataToDataBase() const"), QStringLiteral("GetConsumers() const"),
        QStringLiteral("FindConsumer(QString const&)"), QStringLiteral("FindConsumer(QString const&) const"),
        QStringLiteral("InsertConsumer(OstrelConsumerDatabase::CConsumer const&)"),
        QStringLiteral("DeleteConsumer(OstrelConsumerDatabase::CConsumer const&)") })
        + QStringList(QStringLiteral("vtable for OstrelConsumerDatabase::CConsumerDatabase")) << true;

    // The openings: opening, group, database.
    QTest::newRow("CEmbrasure") << members(QStringLiteral("OstrelEmbrasureDatabase::CEmbrasure"), {
        QStringLiteral("CEmbrasure()"),
        QStringLiteral("CEmbrasure(QString const&, QString const&, QString const&, QString const&, QString const&, QString const&)"),
        QStringLiteral("CEmbrasure(OstrelEmbrasureDatabase::CEmbrasure const&)"), QStringLiteral("CEmbrasure(OstrelEmbrasureDatabase::CEmbrasure&&)"),
        QStringLiteral("operator=(OstrelEmbrasureDatabase::CEmbrasure const&)"), QStringLiteral("operator=(OstrelEmbrasureDatabase::CEmbrasure&&)"),
        QStringLiteral("~CEmbrasure()"),
        QStringLiteral("GetName() const"), QStringLiteral("SetName(QString const&)"),
        QStringLiteral("GetDAir1() const"), QStringLiteral("SetDAir1(QString const&)"),
        QStringLiteral("GetDAir2() const"), QStringLiteral("SetDAir2(QString const&)"),
        QStringLiteral("GetDAir3() const"), QStringLiteral("SetDAir3(QString const&)"),
        QStringLiteral("GetKHeight() const"), QStringLiteral("SetKHeight(QString const&)"),
        QStringLiteral("GetHeatTransfer() const"), QStringLiteral("SetKHeatTransfer(QString const&)"),
        QStringLiteral("operator==(OstrelEmbrasureDatabase::CEmbrasure const&) const"),
        QStringLiteral("operator!=(OstrelEmbrasureDatabase::CEmbrasure const&) const"),
        QStringLiteral("operator<(OstrelEmbrasureDatabase::CEmbrasure const&) const"),
        QStringLiteral("operator>(OstrelEmbrasureDatabase::CEmbrasure const&) const") }) << true;
    // The group level of the opening records, checked with the same copy, move, lookup and
    // comparison members as the material groups.
    QTest::newRow("CEmbrasureGroup") << members(QStringLiteral("OstrelEmbrasureDatabase::CEmbrasureGroup"), {
        QStringLiteral("CEmbrasureGroup()"), QStringLiteral("CEmbrasureGroup(QString const&)"),
        QStringLiteral("CEmbrasureGroup(OstrelEmbrasureDatabase::CEmbrasureGroup const&)"), QStringLiteral("CEmbrasureGroup(OstrelEmbrasureDatabase::CEmbrasureGroup&&)"),
        QStringLiteral("operator=(OstrelEmbrasureDatabase::CEmbrasureGroup const&)"), QStringLiteral("operator=(OstrelEmbrasureDatabase::CEmbrasureGroup&&)"),
        QStringLiteral("~CEmbrasureGroup()"),
        QStringLiteral("GetName() const"), QStringLiteral("SetName(QString const&)"),
        QStringLiteral("GetEmbrasures() const"),
        QStringLiteral("SetEmbrasures(std::vector<OstrelEmbrasureDatabase::CEmbrasure, std::allocator<OstrelEmbrasureDatabase::CEmbrasure> > const&)"),
        QStringLiteral("FindEmbrasure(QString const&)"), QStringLiteral("FindEmbrasure(QString const&) const"),
        QStringLiteral("InsertEmbrasure(OstrelEmbrasureDatabase::CEmbrasure const&)"),
        QStringLiteral("DeleteEmbrasure(OstrelEmbrasureDatabase::CEmbrasure const&)"),
        QStringLiteral("operator==(OstrelEmbrasureDatabase::CEmbrasureGroup const&) const"),
        QStringLiteral("operator!=(OstrelEmbrasureDatabase::CEmbrasureGroup const&) const"),
        QStringLiteral("operator<(OstrelEmbrasureDatabase::CEmbrasureGroup const&) const"),
        QStringLiteral("operator>(OstrelEmbrasureDatabase::CEmbrasureGroup const&) const") }) << true;
    // Top of the opening records, with the same database members and its own vtable line.
    QTest::newRow("CEmbrasureDatabase") << members(QStringLiteral("OstrelEmbrasureDatabase::CEmbrasureDatabase"), {
        QStringLiteral("CEmbrasureDatabase()"), QStringLiteral("~CEmbrasureDatabase()"), QStringLiteral("LoadData()"),
        QStringLiteral("GetType() const"), QStringLiteral("GetName() const"), QStringLiteral("ShowContent()"),
        QStringLiteral("SaveDataToDataBase() const"), QStringLiteral("GetEmbrasuresGroups() const"),
        QStringLiteral("FindEmbrasureGroup(QString const&)"), QStringLiteral("FindEmbrasureGroup(QString const&) const"),
        QStringLiteral("InsertEmbrasureGroup(OstrelEmbrasureDatabase::CEmbrasureGroup const&)"),
        QStringLiteral("DeleteEmbrasureGroup(OstrelEmbrasureDatabase::CEmbrasureGroup const&)") })
        + QStringList(QStringLiteral("vtable for OstrelEmbrasureDatabase::CEmbrasureDatabase")) << true;

    // The local-resistance catalogue: four levels of records.
    const QString sKms = QStringLiteral("OstrelKmsDatabase::");
    // Builds the four comparison signatures for a class in this namespace; compared("CDup") yields
    // "operator==(OstrelKmsDatabase::CDup const&) const" and the same for !=, < and >. Results are
    // bare member names, left for members to prefix.
    auto compared = [&sKms](const QString& sClass) {
        const QString sArg = QStringLiteral("(") + sKms + sClass + QStringLiteral(" const&) const");
        return QStringList({ QStringLiteral("operator==") + sArg, QStringLiteral("operator!=") + sArg,
                             QStringLiteral("operator<") + sArg, QStringLiteral("operator>") + sArg });
    };
    // Builds the seven members every record class here shares: copy and move constructors, copy
    // and move assignment, destructor, GetName and SetName. Parameter types use the qualified
    // sSelf because nm qualifies them, while names stay bare; after members, the first becomes
    // "OstrelKmsDatabase::CDup::CDup(OstrelKmsDatabase::CDup const&)".
    auto valueClass = [&sKms](const QString& sClass) {
        const QString sSelf = sKms + sClass;
        return QStringList({ sClass + QStringLiteral("(") + sSelf + QStringLiteral(" const&)"),
                             sClass + QStringLiteral("(") + sSelf + QStringLiteral("&&)"),
                             QStringLiteral("operator=(") + sSelf + QStringLiteral(" const&)"),
                             QStringLiteral("operator=(") + sSelf + QStringLiteral("&&)"),
                             QStringLiteral("~") + sClass + QStringLiteral("()"),
                             QStringLiteral("GetName() const"), QStringLiteral("SetName(QString const&)") });
    };
    // The row totals 19 signatures: 7 from valueClass, 4 from compared and 8 specific to CDup.
    // Both lambdas capture sKms by reference, which stays valid because they are called only
    // within this function.
    QTest::newRow("CDup") << members(sKms + QStringLiteral("CDup"), valueClass(QStringLiteral("CDup")) + compared(QStringLiteral("CDup")) + QStringList({
        QStringLiteral("CDup()"), QStringLiteral("CDup(QString const&, double const&, QByteArray const&, QString const&)"),
        QStringLiteral("GetKMS() const"), QStringLiteral("SetKMS(double const&)"), QStringLiteral("GetImage() const"),
        QStringLiteral("SetImage(QByteArray const&)"), QStringLiteral("GetComment() const"),
        QStringLiteral("SetComment(QString const&)") })) << true;
    // Adds two constructors beyond the shared ones, one taking a vector of CDup, plus the Dup
    // container members and EraseDups.
    QTest::newRow("CDevicesHeatingSubName") << members(sKms + QStringLiteral("CDevicesHeatingSubName"),
        valueClass(QStringLiteral("CDevicesHeatingSubName")) + compared(QStringLiteral("CDevicesHeatingSubName")) + QStringList({
        QStringLiteral("CDevicesHeatingSubName()"), QStringLiteral("CDevicesHeatingSubName(QString const&, QByteArray const&)"),
        QStringLiteral("CDevicesHeatingSubName(QString const&, std::vector<OstrelKmsDatabase::CDup, "
                       "std::allocator<OstrelKmsDatabase::CDup> > const&, QByteArray const&)"),
        QStringLiteral("GetImage() const"), QStringLiteral("SetImage(QByteArray const&)"),
        QStringLiteral("GetDupContainer() const"), QStringLiteral("FindDup(OstrelKmsDatabase::CDup const&)"),
        QStringLiteral("FindDup(OstrelKmsDatabase::CDup const&) const"),
        QStringLiteral("InsertDup(OstrelKmsDatabase::CDup const&)"), QStringLiteral("DeleteDup(OstrelKmsDatabase::CDup const&)"),
        QStringLiteral("EraseDups()") })) << true;
    // Lookup here takes the element itself, FindDevicesHeatingSubName(CDevicesHeatingSubName
    // const&), not a name, so the signature must carry that class type as its parameter.
    QTest::newRow("CDevicesHeating") << members(sKms + QStringLiteral("CDevicesHeating"),
        valueClass(QStringLiteral("CDevicesHeating")) + compared(QStringLiteral("CDevicesHeating")) + QStringList({
        QStringLiteral("CDevicesHeating()"), QStringLiteral("CDevicesHeating(QString const&)"),
        QStringLiteral("CDevicesHeating(QString const&, std::vector<OstrelKmsDatabase::CDevicesHeatingSubName, "
                       "std::allocator<OstrelKmsDatabase::CDevicesHeatingSubName> > const&)"),
        QStringLiteral("GetDevicesHeatingSubNameContainer() const"),
        QStringLiteral("FindDevicesHeatingSubName(OstrelKmsDatabase::CDevicesHeatingSubName const&)"),
        QStringLiteral("FindDevicesHeatingSubName(OstrelKmsDatabase::CDevicesHeatingSubName const&) const"),
        QStringLiteral("InsertDevicesHeatingSubName(OstrelKmsDatabase::CDevicesHeatingSubName const&)"),
        QStringLiteral("DeleteDevicesHeatingSubName(OstrelKmsDatabase::CDevicesHeatingSubName const&)") })) << true;
    // Unlike the level below it, CDevices looks up by QString const&, in both const and non-const
    // forms.
    QTest::newRow("CDevices") << members(sKms + QStringLiteral("CDevices"),
        valueClass(QStringLiteral("CDevices")) + compared(QStringLiteral("CDevices")) + QStringList({
        QStringLiteral("CDevices()"), QStringLiteral("CDevices(QString const&)"),
        QStringLiteral("CDevices(QString const&, std::vector<OstrelKmsDatabase::CDevicesHeating, "
                       "std::allocator<OstrelKmsDatabase::CDevicesHeating> > const&)"),
        QStringLiteral("GetDevicesHeatingContainer() const"), QStringLiteral("FindDevicesHeating(QString const&)"),
        QStringLiteral("FindDevicesHeating(QString const&) const"),
        QStringLiteral("InsertDevicesHeating(OstrelKmsDatabase::CDevicesHeating const&)"),
        QStringLiteral("DeleteDevicesHeating(OstrelKmsDatabase::CDevicesHeating const&)") })) << true;
    // Top of the four record levels, with its own vtable line like the other database classes.
    QTest::newRow("CKmsDatabase") << members(sKms + QStringLiteral("CKmsDatabase"), {
        QStringLiteral("CKmsDatabase()"), QStringLiteral("~CKmsDatabase()"), QStringLiteral("LoadData()"),
        QStringLiteral("GetType() const"), QStringLiteral("GetName() const"), QStringLiteral("ShowContent()"),
        QStringLiteral("SaveDataToDataBase() const"), QStringLiteral("GetDevices() const"),
        QStringLiteral("FindDevices(QString const&)"), QStringLiteral("FindDevices(QString const&) const"),
        QStringLiteral("InsertDevices(OstrelKmsDatabase::CDevices const&)"),
        QStringLiteral("DeleteDevices(OstrelKmsDatabase::CDevices const&)") })
        + QStringList(QStringLiteral("vtable for OstrelKmsDatabase::CKmsDatabase")) << true;

    // What the host never sees: the manager, the storage helpers, the editors.
    QTest::newRow("hidden") << QStringList({
        QStringLiteral("OstrelCommonDatabase::COstrelCommonDatabaseManager::AddRef()"),
        QStringLiteral("vtable for OstrelCommonDatabase::COstrelCommonDatabaseManager"),
        QStringLiteral("OstrelCommonDatabase::CTableWriter::Finish()"),
        QStringLiteral("OstrelPipeDatabase::CPipeRedactorDialog::CPipeRedactorDialog(QWidget*)"),
        QStringLiteral("OstrelKmsDatabase::CKMSRedactorDialog::CKMSRedactorDialog(QWidget*)"),
        QStringLiteral("OstrelKmsDatabase::CKMSRedactorDialog::ImageBytes(QImage const&)"),
        QStringLiteral("OstrelCommonDatabase::CRedactorDialog::slotClickedOk()") }) << false;
    // A second absence row. Keeping it separate gives its failures their own row name in the test
    // report.
    QTest::newRow("hidden: consumer and opening editors and loading helpers") << QStringList({
        QStringLiteral("OstrelConsumerDatabase::CConsumerRedactorDialog::CConsumerRedactorDialog(QWidget*)"),
        QStringLiteral("OstrelEmbrasureDatabase::CEmbrasureRedactorDialog::CEmbrasureRedactorDialog(QWidget*)"),
        QStringLiteral("OstrelEmbrasureDatabase::CEmbrasureInputDialog::CEmbrasureInputDialog(QWidget*)"),
        QStringLiteral("OstrelEmbrasureDatabase::CEmbrasureInputDialog::slotClickedOk()"),
        QStringLiteral("OstrelConsumerDatabase::AppendLoadedSubCategory(OstrelConsumerDatabase::CConsumer&, "
                       "OstrelConsumerDatabase::CSubCategory const&)"),
        QStringLiteral("OstrelEmbrasureDatabase::EmbrasureNamePieces(QString const&)") }) << false;
}

void TestExports::exportedSurface()
{
    // QFETCH must use the same names and types as the addColumn calls; a mismatch fails the row at
    // run time.
    QFETCH(QStringList, signatures);
    QFETCH(bool, exported);
    QStringList lstWrong;
    // Every signature is checked rather than stopping at the first mismatch, so one run reports
    // all wrong symbols of a row.
    for (const QString& sSignature : signatures) {
        // In an exported row a missing symbol is wrong; in a hidden row a present one is. If
        // CPipe::GetLamda() const were absent, contains would be false while exported is true, and
        // the signature would be collected.
        if (m_setSymbols.contains(sSignature) != exported)
            lstWrong.append(sSignature);
    }
    // The prefix tells which way the row failed. With the example above the message reads
    // "missing: OstrelPipeDatabase::CPipe::GetLamda() const", with several entries joined by "; ".
    QVERIFY2(lstWrong.isEmpty(), qPrintable((exported ? QStringLiteral("missing: ") : QStringLiteral("exported: "))
                                            + lstWrong.join(QStringLiteral("; "))));
}

// Supplies main, which creates the Qt application object and runs the slots of TestExports. The
// moc include that follows is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestExports)
#include "tst_exports.moc"
