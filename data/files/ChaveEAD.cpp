#include "data/files/ChaveEAD.h"

#include <numeric>

#include <openssl/core_names.h>
#include <openssl/param_build.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>

#include "platform/FileSystem.h"
#include "platform/Path.h"

namespace {

template <class T, auto libera>
using Dono = std::unique_ptr<T, decltype([](T* objeto) { libera(objeto); })>;
using ChaveRSA = Dono<EVP_PKEY, EVP_PKEY_free>;
using Contexto = Dono<EVP_PKEY_CTX, EVP_PKEY_CTX_free>;
using NumeroGrande = Dono<BIGNUM, BN_clear_free>;

struct Componente {
    const char* nome;
    int bytes;
};

constexpr Componente kComponentes[] = {
    {OSSL_PKEY_PARAM_RSA_N, 128},        {OSSL_PKEY_PARAM_RSA_E, 3},
    {OSSL_PKEY_PARAM_RSA_D, 128},        {OSSL_PKEY_PARAM_RSA_FACTOR1, 64},
    {OSSL_PKEY_PARAM_RSA_FACTOR2, 64},   {OSSL_PKEY_PARAM_RSA_EXPONENT1, 64},
    {OSSL_PKEY_PARAM_RSA_EXPONENT2, 64}, {OSSL_PKEY_PARAM_RSA_COEFFICIENT1, 64},
};
constexpr size_t kTamanhoChave = 579;
static_assert(std::accumulate(std::begin(kComponentes), std::end(kComponentes), size_t{0},
                              [](size_t soma, Componente c) { return soma + c.bytes; }) == kTamanhoChave);

ChaveRSA CriaChaveRSA(std::span<const uint8_t> bloco) {
    const Dono<OSSL_PARAM_BLD, OSSL_PARAM_BLD_free> montador(OSSL_PARAM_BLD_new());
    if (bloco.size() != kTamanhoChave || !montador)
        return nullptr;
    std::vector<NumeroGrande> numeros;  // the builder only points to them
    for (const Componente& componente : kComponentes) {
        const NumeroGrande& numero = numeros.emplace_back(BN_bin2bn(bloco.data(), componente.bytes, nullptr));
        if (!numero || !OSSL_PARAM_BLD_push_BN(montador.get(), componente.nome, numero.get()))
            return nullptr;
        bloco = bloco.subspan(componente.bytes);
    }
    const Dono<OSSL_PARAM, OSSL_PARAM_free> parametros(OSSL_PARAM_BLD_to_param(montador.get()));
    const Contexto contexto(EVP_PKEY_CTX_new_from_name(nullptr, "RSA", nullptr));
    EVP_PKEY* chave = nullptr;
    if (!parametros || !contexto || EVP_PKEY_fromdata_init(contexto.get()) <= 0 ||
        EVP_PKEY_fromdata(contexto.get(), &chave, EVP_PKEY_KEYPAIR, parametros.get()) <= 0)
        return nullptr;
    return ChaveRSA(chave);
}

ChaveRSA GetChaveEAD() {
    std::string bloco;
    platform::Attempt([&] { bloco = platform::ReadFile(platform::PathInRoot(kArquivoChaveEAD)); });
    return CriaChaveRSA(platform::AsBytes(bloco));
}

// Empty on failure.
std::string GeraBlocoChave() {
    const ChaveRSA chave(EVP_RSA_gen(8 * sizeof(BlocoEAD)));
    std::string bloco(kTamanhoChave, '\0');
    auto* destino = reinterpret_cast<uint8_t*>(bloco.data());
    for (const Componente& componente : kComponentes) {
        BIGNUM* lido = nullptr;
        if (!chave || !EVP_PKEY_get_bn_param(chave.get(), componente.nome, &lido) ||
            BN_bn2binpad(NumeroGrande(lido).get(), destino, componente.bytes) < 0)
            return {};
        destino += componente.bytes;
    }
    return bloco;
}

// Empty on failure.
std::string GetChavePublicaPEM() {
    const ChaveRSA chave = GetChaveEAD();
    const Dono<BIO, BIO_free> memoria(BIO_new(BIO_s_mem()));
    if (!chave || !memoria || !PEM_write_bio_PUBKEY(memoria.get(), chave.get()))
        return {};
    char* texto = nullptr;
    const size_t tamanho = BIO_get_mem_data(memoria.get(), &texto);
    return {texto, tamanho};
}

void GravaMetade(std::string_view nome, const std::string& conteudo, platform::Permissions permissoes) {
    if (conteudo.empty()) {
        throw platform::FileError(platform::SystemError::GeneralFailure, platform::PathInRoot(kArquivoChaveEAD),
                                  "não foi possível obter a chave de assinatura");
    }
    platform::ReplaceFile(platform::PathInRoot(nome), conteudo, permissoes);
}

// `inicia` and `opera` are a pair of OpenSSL's: signing, or recovering what was signed.
std::optional<BlocoEAD> Aplica(EVP_PKEY* chave, auto inicia, auto opera, const BlocoEAD& entrada) {
    const Contexto contexto(EVP_PKEY_CTX_new_from_pkey(nullptr, chave, nullptr));
    BlocoEAD saida;
    size_t tamanho = saida.size();
    if (!contexto || inicia(contexto.get()) <= 0 || EVP_PKEY_CTX_set_rsa_padding(contexto.get(), RSA_NO_PADDING) <= 0 ||
        opera(contexto.get(), saida.data(), &tamanho, entrada.data(), entrada.size()) <= 0 || tamanho != saida.size())
        return std::nullopt;
    return saida;
}

}  // namespace

std::optional<BlocoEAD> AssinaBlocoEAD(const BlocoEAD& bloco) {
    const ChaveRSA chave = GetChaveEAD();
    if (!chave)
        return std::nullopt;
    const std::optional<BlocoEAD> assinatura = Aplica(chave.get(), EVP_PKEY_sign_init, EVP_PKEY_sign, bloco);
    // A damaged key signs without complaint, and nobody could verify the result.
    if (!assinatura || Aplica(chave.get(), EVP_PKEY_verify_recover_init, EVP_PKEY_verify_recover, *assinatura) != bloco)
        return std::nullopt;
    return assinatura;
}

void InstalaChaveEAD() {
    const bool nova = !platform::FileExists(platform::PathInRoot(kArquivoChaveEAD));
    if (nova)
        GravaMetade(kArquivoChaveEAD, GeraBlocoChave(), platform::Permissions::OwnerOnly);
    if (nova || !platform::FileExists(platform::PathInRoot(kArquivoChavePublicaEAD)))
        GravaMetade(kArquivoChavePublicaEAD, GetChavePublicaPEM(), platform::Permissions::Shared);
}
