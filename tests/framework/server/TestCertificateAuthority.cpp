/*
 * Makes throwaway X.509 certificates with OpenSSL so that TLS tests need no stored keys. An
 * authority signs its own certificate on construction and writes it as PEM into a temporary
 * folder, which its destructor removes. issue() creates a fresh key and signs a server certificate
 * for it with the authority's key. Each key and certificate pair ends up in an Identity, which
 * frees both.
 */
#include "tests/framework/server/TestCertificateAuthority.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <atomic>
#include <cstdio>
#include <random>
#include <stdexcept>

namespace testing_server {

namespace {

EVP_PKEY* makeKey() {
    EVP_PKEY* key = EVP_EC_gen("P-256");
    if (!key) throw std::runtime_error("key generation failed");
    return key;
}

void addExtension(X509* cert, X509* issuer, int nid, const std::string& value) {
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    // Issuer and subject are set because the key identifier extensions are worked out from these
    // certificates.
    X509V3_set_ctx(&ctx, issuer, cert, nullptr, nullptr, 0);
    X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value.c_str());
    if (!ext) throw std::runtime_error("bad certificate extension " + value);
    // X509_add_ext() stores a copy, at the end for -1, so the extension made here still has to be
    // freed.
    X509_add_ext(cert, ext, -1);
    X509_EXTENSION_free(ext);
}

// A certificate for key, signed by issuer (itself when issuer is null).
X509* makeCert(EVP_PKEY* key, const std::string& commonName, const Identity* issuer, const std::string& san) {
    static std::atomic<long> serial{1000};
    X509* cert = X509_new();
    // The field counts from zero: 2 means version 3, the one that allows extensions.
    X509_set_version(cert, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert), serial++);
    // Valid from an hour ago, so a small clock difference does no harm, until a day from now.
    X509_gmtime_adj(X509_getm_notBefore(cert), -3600);
    X509_gmtime_adj(X509_getm_notAfter(cert), 24 * 3600);
    // Has to come before the extensions: the "hash" subject key identifier is computed from this
    // public key.
    X509_set_pubkey(cert, key);
    X509_NAME* name = X509_get_subject_name(cert);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(commonName.c_str()),
                               -1, -1, 0);
    X509* issuerCert = issuer ? issuer->cert() : cert;
    // For a self-signed certificate this copies its own subject, so the name must be filled in
    // before.
    X509_set_issuer_name(cert, X509_get_subject_name(issuerCert));
    if (issuer) {
        addExtension(cert, issuerCert, NID_basic_constraints, "critical,CA:FALSE");
        addExtension(cert, issuerCert, NID_key_usage, "critical,digitalSignature,keyEncipherment");
        addExtension(cert, issuerCert, NID_ext_key_usage, "serverAuth");
        addExtension(cert, issuerCert, NID_subject_alt_name, san);
        addExtension(cert, issuerCert, NID_authority_key_identifier, "keyid:always");
    } else {
        addExtension(cert, cert, NID_basic_constraints, "critical,CA:TRUE");
        addExtension(cert, cert, NID_key_usage, "critical,keyCertSign,cRLSign");
        addExtension(cert, cert, NID_subject_key_identifier, "hash");
    }
    // Signing comes last because the signature covers everything set above.
    X509_sign(cert, issuer ? issuer->key() : key, EVP_sha256());
    return cert;
}

}  // namespace

Identity::~Identity() {
    if (m_cert) X509_free(m_cert);
    if (m_key) EVP_PKEY_free(m_key);
}

Identity::Identity(Identity&& other) noexcept : m_key(other.m_key), m_cert(other.m_cert) {
    // The source is emptied so that its destructor does not free the key and certificate a second
    // time.
    other.m_key = nullptr;
    other.m_cert = nullptr;
}

TestCertificateAuthority::TestCertificateAuthority(const std::string& commonName)
    : m_ca([&] {
          // The key is needed twice, for signing the certificate and for the Identity, hence a
          // lambda in the initializer.
          EVP_PKEY* key = makeKey();
          return Identity(key, makeCert(key, commonName, nullptr, ""));
      }()) {
    std::random_device random;
    // The random number keeps apart the folders of authorities that exist at the same time.
    m_folder = std::filesystem::temp_directory_path() / ("tidewake-ca-" + std::to_string(random()));
    std::filesystem::create_directories(m_folder);
    m_pemFile = (m_folder / "ca.pem").string();
    FILE* file = std::fopen(m_pemFile.c_str(), "wb");
    if (!file) throw std::runtime_error("cannot write " + m_pemFile);
    PEM_write_X509(file, m_ca.cert());
    std::fclose(file);
}

TestCertificateAuthority::~TestCertificateAuthority() {
    // The overload with an error code is used so that a failed removal does not throw out of the
    // destructor.
    std::error_code ignored;
    std::filesystem::remove_all(m_folder, ignored);
}

Identity TestCertificateAuthority::issue(const std::string& subjectAltName) const {
    EVP_PKEY* key = makeKey();
    return Identity(key, makeCert(key, "Tidewake Test Server", &m_ca, subjectAltName));
}

}  // namespace testing_server
