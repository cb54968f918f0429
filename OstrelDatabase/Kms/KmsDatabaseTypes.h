#ifndef KMSDATABASETYPES_H
#define KMSDATABASETYPES_H

#include "Common/OstrelExport.h"

#include <QByteArray>
#include <QString>

#include <vector>

namespace OstrelKmsDatabase
{

// One row of a mark: the coefficient of local resistance for one nominal
// bore, with a comment and an optional sketch (the bytes of a BMP file).
// Identity and order rest on the bore text.
class OSTREL_EXPORT CDup
{
public:
    CDup();
    CDup(const QString& sName, const double& dKMS, const QByteArray& image, const QString& sComment);
    CDup(const CDup& other);
    CDup(CDup&& other) noexcept;
    CDup& operator=(const CDup& other);
    CDup& operator=(CDup&& other) noexcept;
    ~CDup();

    const QString& GetName() const;
    void SetName(const QString& sName);
    const double& GetKMS() const;
    void SetKMS(const double& dKMS);
    const QByteArray& GetImage() const;
    void SetImage(const QByteArray& image);
    const QString& GetComment() const;
    void SetComment(const QString& sComment);

    bool operator==(const CDup& other) const;
    bool operator!=(const CDup& other) const;
    bool operator<(const CDup& other) const;
    bool operator>(const CDup& other) const;

private:
    QString m_sName;
    double m_dKMS;
    QByteArray m_image;
    QString m_sComment;
};

typedef std::vector<CDup> TDups;

// One number or mark of a heating device, with its sketch (BMP bytes, empty
// when there is none) and its rows by nominal bore.
class OSTREL_EXPORT CDevicesHeatingSubName
{
public:
    CDevicesHeatingSubName();
    CDevicesHeatingSubName(const QString& sName, const QByteArray& image);
    CDevicesHeatingSubName(const QString& sName, const TDups& vDups, const QByteArray& image);
    CDevicesHeatingSubName(const CDevicesHeatingSubName& other);
    CDevicesHeatingSubName(CDevicesHeatingSubName&& other) noexcept;
    CDevicesHeatingSubName& operator=(const CDevicesHeatingSubName& other);
    CDevicesHeatingSubName& operator=(CDevicesHeatingSubName&& other) noexcept;
    ~CDevicesHeatingSubName();

    const QString& GetName() const;
    void SetName(const QString& sName);
    const QByteArray& GetImage() const;
    void SetImage(const QByteArray& image);

    const TDups& GetDupContainer() const;
    // The first row whose bore text equals the argument's, or null.
    CDup* FindDup(const CDup& dup);
    const CDup* FindDup(const CDup& dup) const;
    void InsertDup(const CDup& dup);
    // Removes the first row of the same bore text, if any.
    void DeleteDup(const CDup& dup);
    void EraseDups();

    bool operator==(const CDevicesHeatingSubName& other) const;
    bool operator!=(const CDevicesHeatingSubName& other) const;
    bool operator<(const CDevicesHeatingSubName& other) const;
    bool operator>(const CDevicesHeatingSubName& other) const;

private:
    QString m_sName;
    QByteArray m_image;
    TDups m_vDups;
};

typedef std::vector<CDevicesHeatingSubName> TDevicesHeatingSubNames;

// One heating device and its numbers or marks.
class OSTREL_EXPORT CDevicesHeating
{
public:
    CDevicesHeating();
    explicit CDevicesHeating(const QString& sName);
    CDevicesHeating(const QString& sName, const TDevicesHeatingSubNames& vSubNames);
    CDevicesHeating(const CDevicesHeating& other);
    CDevicesHeating(CDevicesHeating&& other) noexcept;
    CDevicesHeating& operator=(const CDevicesHeating& other);
    CDevicesHeating& operator=(CDevicesHeating&& other) noexcept;
    ~CDevicesHeating();

    const QString& GetName() const;
    void SetName(const QString& sName);

    const TDevicesHeatingSubNames& GetDevicesHeatingSubNameContainer() const;
    CDevicesHeatingSubName* FindDevicesHeatingSubName(const CDevicesHeatingSubName& subName);
    const CDevicesHeatingSubName* FindDevicesHeatingSubName(const CDevicesHeatingSubName& subName) const;
    void InsertDevicesHeatingSubName(const CDevicesHeatingSubName& subName);
    void DeleteDevicesHeatingSubName(const CDevicesHeatingSubName& subName);

    bool operator==(const CDevicesHeating& other) const;
    bool operator!=(const CDevicesHeating& other) const;
    bool operator<(const CDevicesHeating& other) const;
    bool operator>(const CDevicesHeating& other) const;

private:
    QString m_sName;
    TDevicesHeatingSubNames m_vSubNames;
};

typedef std::vector<CDevicesHeating> TDevicesHeatings;

// One category of heating devices.
class OSTREL_EXPORT CDevices
{
public:
    CDevices();
    explicit CDevices(const QString& sName);
    CDevices(const QString& sName, const TDevicesHeatings& vDevicesHeating);
    CDevices(const CDevices& other);
    CDevices(CDevices&& other) noexcept;
    CDevices& operator=(const CDevices& other);
    CDevices& operator=(CDevices&& other) noexcept;
    ~CDevices();

    const QString& GetName() const;
    void SetName(const QString& sName);

    const TDevicesHeatings& GetDevicesHeatingContainer() const;
    CDevicesHeating* FindDevicesHeating(const QString& sName);
    const CDevicesHeating* FindDevicesHeating(const QString& sName) const;
    void InsertDevicesHeating(const CDevicesHeating& devicesHeating);
    void DeleteDevicesHeating(const CDevicesHeating& devicesHeating);

    bool operator==(const CDevices& other) const;
    bool operator!=(const CDevices& other) const;
    bool operator<(const CDevices& other) const;
    bool operator>(const CDevices& other) const;

private:
    QString m_sName;
    TDevicesHeatings m_vDevicesHeating;
};

typedef std::vector<CDevices> TDevices;

} // namespace OstrelKmsDatabase

#endif // KMSDATABASETYPES_H
