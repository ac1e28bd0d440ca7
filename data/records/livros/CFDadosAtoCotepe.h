/*
 * Carries the branch data for the tax books as one fixed record that points to two arrays, one of
 * accountants and one of tax substitute registrations. The record holds a count and a pointer for
 * either array, and Blocos ties count to pointer. The data classes wrap the records with named
 * accessors, and membros links the list objects of CCFDadosAtoCotepe to the same pointers. A new
 * array therefore needs a change in the record, in Blocos and in membros.
 */
#pragma once

#include "data/records/CFDadosComBlocos.h"

#pragma pack(push, 4)

// An accountant who answers for a branch's books.
struct _REG_CF_CONTABILISTAPS {
    uint32_t ulCodigoMunicipioIBGE;
    char szNome[60];
    char szCPF[16];
    char szCNPJ[20];  // of the accounting office
    char szCRC[16];   // registration at the accounting council
    char szCEP[10];
    char szEndereco[60];
    char szNumeroEndereco[6];
    char szComplementoEndereco[40];
    char szBairro[40];
    char szNomeCidade[42];
    char szUF[4];
    char szTelefone[10];
    char szFax[10];
    char szEmail[60];
    char cFiller[106];
};
static_assert(sizeof(_REG_CF_CONTABILISTAPS) == 504);

// A state in which the branch is registered as a tax substitute.
struct _REG_CF_CONTRIBUINTE_SUBSTITUTOPS {
    uint32_t ulDataInclusaoAlteracao;
    char szUF[4];
    char szInscricaoEstadual[22];
    char cFiller[26];
};
static_assert(sizeof(_REG_CF_CONTRIBUINTE_SUBSTITUTOPS) == 56);

// What the tax books need to know about a branch, and only the ERP holds.
struct _REG_CF_DADOS_ATO_COTEPEPS {
    uint32_t ulQtdContribuintes;
    // One byte, so the array of accountants ends at 255 entries, while the count of registrations
    // above has 32 bits.
    uint8_t ucQtdContabilistas;
    char szNomeFantasia[80];
    char szInscricaoSuframa[10];
    char szCodigoICMS[6];
    char szCodigoISSQN[6];
    char cFiller[29];
    _REG_CF_CONTABILISTAPS* pregContabilistas;
    _REG_CF_CONTRIBUINTE_SUBSTITUTOPS* pregContribuintes;
};
// The fields before the pointers take 136 bytes, and two pointers of 8 bytes make 152, so the
// assertion holds only in a 64-bit build.
static_assert(sizeof(_REG_CF_DADOS_ATO_COTEPEPS) == 152);

#pragma pack(pop)

template <>
struct Blocos<_REG_CF_DADOS_ATO_COTEPEPS> {
    using R = _REG_CF_DADOS_ATO_COTEPEPS;
    // The pairing goes by member, not by position: the accountants come first here although their
    // count is the second field of the record.
    static constexpr std::tuple lista{Filhos{&R::ucQtdContabilistas, &R::pregContabilistas},
                                      Filhos{&R::ulQtdContribuintes, &R::pregContribuintes}};
};

class CCFDadosContabilista : public CCFDadosReg<_REG_CF_CONTABILISTAPS> {
public:
    CF_CAMPO(CodigoMunicipioIBGE, ulCodigoMunicipioIBGE)
    CF_CAMPO_TEXTO(Nome, szNome)
    CF_CAMPO_TEXTO(CPF, szCPF)
    CF_CAMPO_TEXTO(CNPJ, szCNPJ)
    CF_CAMPO_TEXTO(CRC, szCRC)
    CF_CAMPO_TEXTO(CEP, szCEP)
    CF_CAMPO_TEXTO(Endereco, szEndereco)
    CF_CAMPO_TEXTO(NumeroEndereco, szNumeroEndereco)
    CF_CAMPO_TEXTO(ComplementoEndereco, szComplementoEndereco)
    CF_CAMPO_TEXTO(Bairro, szBairro)
    CF_CAMPO_TEXTO(NomeCidade, szNomeCidade)
    CF_CAMPO_TEXTO(UF, szUF)
    CF_CAMPO_TEXTO(Telefone, szTelefone)
    CF_CAMPO_TEXTO(Fax, szFax)
    CF_CAMPO_TEXTO(Email, szEmail)
};

class CCFDadosContribuinteSubstituto : public CCFDadosReg<_REG_CF_CONTRIBUINTE_SUBSTITUTOPS> {
public:
    CF_CAMPO(DataInclusaoAlteracao, ulDataInclusaoAlteracao)
    CF_CAMPO_TEXTO(UF, szUF)
    CF_CAMPO_TEXTO(InscricaoEstadual, szInscricaoEstadual)
};

// The counts and pointers have no CF_CAMPO of their own; the two lists stand for them.
class CCFDadosAtoCotepe : public CCFDadosComBlocos<CCFDadosAtoCotepe, _REG_CF_DADOS_ATO_COTEPEPS> {
public:
    CF_OBJETO(CCFDadosAtoCotepe)
    CF_CAMPO_TEXTO(NomeFantasia, szNomeFantasia)
    CF_CAMPO_TEXTO(InscricaoSuframa, szInscricaoSuframa)
    CF_CAMPO_TEXTO(CodigoICMS, szCodigoICMS)
    CF_CAMPO_TEXTO(CodigoISSQN, szCodigoISSQN)
    CF_LISTA(Contabilista, CCFDadosContabilista)
    CF_LISTA(ContribuinteSubstituto, CCFDadosContribuinteSubstituto)

    static constexpr std::tuple membros{Membro{&Dados::m_Contabilista, &Registro::pregContabilistas},
                                        Membro{&Dados::m_ContribuinteSubstituto, &Registro::pregContribuintes}};
};
