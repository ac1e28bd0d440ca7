#pragma once

#include "erp/records/ObjetoERP.h"

// A branch's digital certificate.
struct REG_DFCF_CERTIFICADO_V09 {
    uint32_t TamanhoCertificado;
    char NomeArquivo[260];
    char Senha[30];  // opens the certificate
    uint8_t DiasAlertaVencimentoCertificado;
    char Reservado[9];
    char* ListaByteCertificado;
};
static_assert(sizeof(REG_DFCF_CERTIFICADO_V09) == 312);

template <>
struct Blocos<REG_DFCF_CERTIFICADO_V09> {
    using R = REG_DFCF_CERTIFICADO_V09;
    static constexpr std::tuple lista{Filhos{&R::TamanhoCertificado, &R::ListaByteCertificado}};
};

class CCFDFDadosCertificado : public CCFDadosComBlocos<CCFDFDadosCertificado, REG_DFCF_CERTIFICADO_V09> {
public:
    CF_OBJETO(CCFDFDadosCertificado)
    DF_CAMPO_TEXTO(NomeArquivo)
    DF_CAMPO_TEXTO(Senha)
    DF_CAMPO(DiasAlertaVencimentoCertificado)
    CF_LISTA(ByteCertificado, char)
    uint32_t GetTamanhoCertificado() const { return static_cast<uint32_t>(m_ByteCertificado.size()); }

    static constexpr std::tuple membros{Membro{&Dados::m_ByteCertificado, &Registro::ListaByteCertificado}};
};
