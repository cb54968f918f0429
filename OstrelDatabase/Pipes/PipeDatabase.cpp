#include "PipeDatabase.h"

#include "Common/RecordTools.h"
#include "Common/RunRedactor.h"
#include "Common/TableStorage.h"
#include "PipeRedactorDialog.h"

#include <QApplication>


namespace OstrelPipeDatabase
{

CPipe::CPipe()
{
}

CPipe::CPipe(const QString& sName, const QString& sDOutside, const QString& sDInside,
             const QString& sRoughness, const QString& sLamda)
    : m_sName(sName)
    , m_sDOutside(sDOutside)
    , m_sDInside(sDInside)
    , m_sRoughness(sRoughness)
    , m_sLamda(sLamda)
{
}

CPipe::CPipe(const CPipe& other) = default;
CPipe::CPipe(CPipe&& other) noexcept = default;
CPipe& CPipe::operator=(const CPipe& other) = default;
CPipe& CPipe::operator=(CPipe&& other) noexcept = default;

CPipe::~CPipe()
{
}

const QString& CPipe::GetName() const { return m_sName; }
const QString& CPipe::GetDOutside() const { return m_sDOutside; }
const QString& CPipe::GetDInside() const { return m_sDInside; }
const QString& CPipe::GetRoughness() const { return m_sRoughness; }
const QString& CPipe::GetLamda() const { return m_sLamda; }

void CPipe::SetName(const QString& sName) { m_sName = sName; }
void CPipe::SetDOutside(const QString& sValue) { m_sDOutside = sValue; }
void CPipe::SetDInside(const QString& sValue) { m_sDInside = sValue; }
void CPipe::SetRoughness(const QString& sValue) { m_sRoughness = sValue; }
void CPipe::SetLamda(const QString& sValue) { m_sLamda = sValue; }

bool CPipe::operator==(const CPipe& other) const { return m_sName == other.m_sName; }
bool CPipe::operator!=(const CPipe& other) const { return m_sName != other.m_sName; }
bool CPipe::operator<(const CPipe& other) const { return m_sName < other.m_sName; }
bool CPipe::operator>(const CPipe& other) const { return m_sName > other.m_sName; }

CPipeDatabase::CPipeDatabase()
    : m_sTableName(QApplication::tr("PIPES"))
    , m_sName(QApplication::tr("Трубы"))
{
}

CPipeDatabase::~CPipeDatabase()
{
}

int CPipeDatabase::GetType() const
{
    return OstrelInterfaces::ePipeDatabase;
}

const QString& CPipeDatabase::GetName() const
{
    return m_sName;
}

void CPipeDatabase::LoadData()
{
    enum { ePipeType, eDOutside, eDInside, eRoughness, eLamda };
    OstrelCommonDatabase::CTableReader reader(m_sTableName,
        { QStringLiteral("PipeType"), QStringLiteral("D_outside"), QStringLiteral("d_inside"),
          QStringLiteral("Roughness"), QStringLiteral("Lamda") });
    // Only a complete read replaces the records.
    TPipes vPipes;
    vPipes.reserve(m_vPipes.size());   // a table read again usually has as many rows
    while (reader.Next()) {
        vPipes.push_back(CPipe(reader.Text(ePipeType), reader.Text(eDOutside),
                               reader.Text(eDInside), reader.Text(eRoughness),
                               reader.Text(eLamda)));
    }
    if (m_loadState.Take(reader))
        m_vPipes = std::move(vPipes);
}

bool CPipeDatabase::SaveDataToDataBase() const
{
    if (!m_loadState.AllowsSave())
        return false;
    OstrelCommonDatabase::CTableWriter writer(m_sTableName,
        QApplication::tr("CREATE TABLE %1 (SortID integer PRIMARY KEY, PipeType varchar, "
                         "D_outside varchar, d_inside varchar, Roughness varchar, Lamda varchar)"));
    const QString sInsert = QApplication::tr(
        "INSERT INTO %1 (PipeType, D_outside, d_inside, Roughness, Lamda) "
        "VALUES(:PipeType, :D_outside, :d_inside, :Roughness, :Lamda)");
    for (const CPipe& pipe : m_vPipes) {
        writer.Insert(sInsert, { { "PipeType", pipe.GetName() },
                                 { "D_outside", pipe.GetDOutside() },
                                 { "d_inside", pipe.GetDInside() },
                                 { "Roughness", pipe.GetRoughness() },
                                 { "Lamda", pipe.GetLamda() } });
    }
    return writer.Finish();
}

void CPipeDatabase::ShowContent()
{
    OstrelCommonDatabase::RunRedactor<CPipeRedactorDialog>(*this, m_vPipes, m_loadState);
}

const TPipes& CPipeDatabase::GetPipes() const
{
    return m_vPipes;
}

void CPipeDatabase::InsertPipe(const CPipe& pipe)
{
    m_vPipes.push_back(pipe);
}

void CPipeDatabase::DeletePipe(const CPipe& pipe)
{
    OstrelCommonDatabase::EraseByName(m_vPipes, pipe.GetName());
}

CPipe* CPipeDatabase::FindPipe(const QString& sName)
{
    return OstrelCommonDatabase::FindPointerByName(m_vPipes, sName);
}

const CPipe* CPipeDatabase::FindPipe(const QString& sName) const
{
    return OstrelCommonDatabase::FindPointerByName(m_vPipes, sName);
}

} // namespace OstrelPipeDatabase
