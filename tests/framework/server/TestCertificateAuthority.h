#pragma once
// A certificate authority made for one test run: its own key and certificate, PEM written to a
// temporary file for the client to trust, and server certificates it signs for chosen names.

#include <filesystem>
#include <string>

typedef struct evp_pkey_st EVP_PKEY;
typedef struct x509_st X509;

namespace testing_server {

// A key and a certificate; frees both.
class Identity {
public:
    Identity(EVP_PKEY* key, X509* cert) : m_key(key), m_cert(cert) {}
    ~Identity();
    Identity(Identity&& other) noexcept;
    Identity(const Identity&) = delete;
    Identity& operator=(const Identity&) = delete;
    Identity& operator=(Identity&&) = delete;

    EVP_PKEY* key() const { return m_key; }
    X509* cert() const { return m_cert; }

private:
    EVP_PKEY* m_key;
    X509* m_cert;
};

class TestCertificateAuthority {
public:
    // A new authority named commonName; its certificate is written to a temporary PEM file.
    explicit TestCertificateAuthority(const std::string& commonName = "Tidewake Test CA");
    ~TestCertificateAuthority();
    TestCertificateAuthority(const TestCertificateAuthority&) = delete;
    TestCertificateAuthority& operator=(const TestCertificateAuthority&) = delete;

    // The PEM file of the authority's certificate.
    const std::string& certificateFile() const { return m_pemFile; }
    // A server certificate for subjectAltName (e.g. "IP:127.0.0.1" or "DNS:other.test").
    Identity issue(const std::string& subjectAltName) const;

private:
    Identity m_ca;
    std::filesystem::path m_folder;
    std::string m_pemFile;
};

}  // namespace testing_server
