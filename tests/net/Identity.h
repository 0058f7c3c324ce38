/*
 * Makes short-lived keys and certificates for tests and computes the pin that belongs to a key. A
 * certificate is valid from an hour before it is made until an hour after, and carries one
 * extension of the caller's choice.
 */
#pragma once

#include <memory>

#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include "net/transport/TransportSettings.h"

namespace vantel {

/// A fresh key with its certificate, signed by `issuer` or by itself.
struct Identity {
    Identity(const char* name, const Identity* issuer, int extension, const char* extensionValue) {
        // Signing by itself takes the same path with this object as the issuer, so the subject has
        // to be set before the issuer's name is copied from it.
        if (!issuer) issuer = this;
        X509* made = certificate.get();
        X509_set_version(made, X509_VERSION_3);
        X509_gmtime_adj(X509_getm_notBefore(made), -3600);
        X509_gmtime_adj(X509_getm_notAfter(made), 3600);
        X509_NAME_add_entry_by_txt(X509_get_subject_name(made), "CN", MBSTRING_ASC,
                                   reinterpret_cast<const unsigned char*>(name), -1, -1, 0);
        X509_set_issuer_name(made, X509_get_subject_name(issuer->certificate.get()));
        X509_set_pubkey(made, key.get());
        X509_EXTENSION* added = X509V3_EXT_conf_nid(nullptr, nullptr, extension, extensionValue);
        X509_add_ext(made, added, -1);
        X509_EXTENSION_free(added);
        // The signature covers all the fields above, so it comes last.
        X509_sign(made, issuer->key.get(), EVP_sha256());
    }

    static Identity Authority(const char* name, const Identity* issuer = nullptr) {
        return {name, issuer, NID_basic_constraints, "critical,CA:TRUE"};
    }

    /// The digest of the bare curve point.
    CertificatePin Pin() const {
        unsigned char* point = nullptr;
        // Given a null pointer, the call allocates the buffer itself, which is why it is freed
        // below.
        const int size = i2d_PublicKey(key.get(), &point);
        CertificatePin pin{};
        SHA256(point, size, pin.data());
        OPENSSL_free(point);
        return pin;
    }

    // Copies of an identity share one key and one certificate.
    std::shared_ptr<EVP_PKEY> key{EVP_EC_gen("P-256"), EVP_PKEY_free};
    std::shared_ptr<X509> certificate{X509_new(), X509_free};
};

}  // namespace vantel
