/*
 * Describes the two records of opening a session, the request and the answer, each with a
 * variable-length control list. The list lives outside the fixed struct, as a count and a pointer;
 * the Blocos specialisation pairs the two, and membros ties the class's own list to the same
 * pointer. The control entries are 16 bits wide in the request and 8 bits wide in the answer.
 */
#pragma once

#include "erp/records/ObjetoERP.h"

// Who opens a session.
struct REG_DFCF_INICIALIZACAO_IN_V08 {
    char Empresa[24];
    char CodigoModulo[4];
    uint32_t PonteiroUsuario;
    int32_t NumeroSessao;
    uint16_t NumeroModulo;
    uint16_t QuantidadeControle;
    uint16_t* ListaControle;
};
// The size assumes 8-byte pointers: the fields before ListaControle end at byte 40, so a 4-byte
// pointer would give 44 and stop the build.
static_assert(sizeof(REG_DFCF_INICIALIZACAO_IN_V08) == 48);

template <>
struct Blocos<REG_DFCF_INICIALIZACAO_IN_V08> {
    using R = REG_DFCF_INICIALIZACAO_IN_V08;
    static constexpr std::tuple lista{Filhos{&R::QuantidadeControle, &R::ListaControle}};
};

class CCFDFDadosInicializacaoIn : public CCFDadosComBlocos<CCFDFDadosInicializacaoIn, REG_DFCF_INICIALIZACAO_IN_V08> {
public:
    CF_OBJETO(CCFDFDadosInicializacaoIn)
    DF_CAMPO_TEXTO(Empresa)
    DF_CAMPO_TEXTO(CodigoModulo)
    DF_CAMPO(PonteiroUsuario)
    DF_CAMPO(NumeroSessao)
    DF_CAMPO(NumeroModulo)
    CF_LISTA(Controle, uint16_t)

    static constexpr std::tuple membros{Membro{&Dados::m_Controle, &Registro::ListaControle}};
};

// What the ERP answers about the session.
struct REG_DFCF_INICIALIZACAO_OUT_V09 {
    char RazaoSocial[150];
    char NomeUsuario[18];
    char Reservado1[44];
    int32_t NumeroSessao;
    uint16_t VersaoAtual;
    // Number of elements in ListaControle, at most 65535; it has no DF_CAMPO below, only the
    // CF_LISTA.
    uint16_t QuantidadeControle;
    uint8_t Supervisor;
    uint8_t TestarEnter;
    char Reservado2[2];
    uint8_t* ListaControle;
    char Reservado3[16];
};
static_assert(sizeof(REG_DFCF_INICIALIZACAO_OUT_V09) == 248);

template <>
struct Blocos<REG_DFCF_INICIALIZACAO_OUT_V09> {
    using R = REG_DFCF_INICIALIZACAO_OUT_V09;
    static constexpr std::tuple lista{Filhos{&R::QuantidadeControle, &R::ListaControle}};
};

class CCFDFDadosInicializacaoOut
    : public CCFDadosComBlocos<CCFDFDadosInicializacaoOut, REG_DFCF_INICIALIZACAO_OUT_V09> {
public:
    CF_OBJETO(CCFDFDadosInicializacaoOut)
    DF_CAMPO_TEXTO(RazaoSocial)
    DF_CAMPO_TEXTO(NomeUsuario)
    DF_CAMPO(NumeroSessao)
    DF_CAMPO(VersaoAtual)
    DF_CAMPO(Supervisor)
    DF_CAMPO(TestarEnter)
    CF_LISTA(Controle, uint8_t)

    static constexpr std::tuple membros{Membro{&Dados::m_Controle, &Registro::ListaControle}};
};
