/*
 * Holds a typed-in customer, with the short fields inside the record and five texts of free length
 * behind pointers. Blocos pairs each text pointer with its length, and membros pairs the same
 * pointer with the string of the class. A document carries this record as a counted child.
 */
#pragma once

#include "data/records/CFDadosComBlocos.h"

#pragma pack(push, 4)

// A customer who was typed into the document instead of being taken from the register.
struct _REG_CF_PVDAV_DADOS_CLIENTEPS {
    // The five lengths stand in the same order as the five pointers below.
    uint32_t ulQuantBytesNomeCliente;
    uint32_t ulQuantBytesEnderecoCliente;
    uint32_t ulQuantBytesBairroCliente;
    uint32_t ulQuantBytesComplementoCliente;
    uint32_t ulQuantBytesMunicipioCliente;
    uint32_t ulNumero;  // of the address
    // Has room for a CNPJ with its punctuation, 18 characters, and the terminator. A CPF takes 14.
    char szCpfCnpj[20];
    char szUF[4];
    uint8_t cTipoPessoa;  // TipoPessoa
    uint8_t cExterior;
    char cFiller[30];
    char* pNomeCliente;
    char* pEnderecoCliente;
    char* pBairroCliente;
    char* pComplementoCliente;
    char* pMunicipioCliente;
    void* pFillerPtr;
};
// 80 bytes of fields and six pointers of 8 bytes, in a 64-bit build.
static_assert(sizeof(_REG_CF_PVDAV_DADOS_CLIENTEPS) == 128);

#pragma pack(pop)

template <>
struct Blocos<_REG_CF_PVDAV_DADOS_CLIENTEPS> {
    using R = _REG_CF_PVDAV_DADOS_CLIENTEPS;
    // All the lengths have one type and all the pointers another, so the compiler would not notice
    // two swapped pairs.
    static constexpr std::tuple lista{Texto{&R::ulQuantBytesNomeCliente, &R::pNomeCliente},
                                      Texto{&R::ulQuantBytesEnderecoCliente, &R::pEnderecoCliente},
                                      Texto{&R::ulQuantBytesBairroCliente, &R::pBairroCliente},
                                      Texto{&R::ulQuantBytesComplementoCliente, &R::pComplementoCliente},
                                      Texto{&R::ulQuantBytesMunicipioCliente, &R::pMunicipioCliente}};
};

// The lengths have no accessors, as they follow from the texts.
class CCFDadosPVDAVCliente : public CCFDadosComBlocos<CCFDadosPVDAVCliente, _REG_CF_PVDAV_DADOS_CLIENTEPS> {
public:
    CF_OBJETO(CCFDadosPVDAVCliente)
    CF_CAMPO(Numero, ulNumero)
    CF_CAMPO_TEXTO(CpfCnpj, szCpfCnpj)
    CF_CAMPO_TEXTO(UF, szUF)
    CF_CAMPO(TipoPessoa, cTipoPessoa)
    CF_CAMPO(Exterior, cExterior)
    CF_TEXTO(NomeCliente)
    CF_TEXTO(EnderecoCliente)
    CF_TEXTO(BairroCliente)
    CF_TEXTO(ComplementoCliente)
    CF_TEXTO(MunicipioCliente)

    static constexpr std::tuple membros{Membro{&Dados::m_NomeCliente, &Registro::pNomeCliente},
                                        Membro{&Dados::m_EnderecoCliente, &Registro::pEnderecoCliente},
                                        Membro{&Dados::m_BairroCliente, &Registro::pBairroCliente},
                                        Membro{&Dados::m_ComplementoCliente, &Registro::pComplementoCliente},
                                        Membro{&Dados::m_MunicipioCliente, &Registro::pMunicipioCliente}};
};
