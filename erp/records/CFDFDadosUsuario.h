#pragma once

#include "erp/records/ObjetoERP.h"

// A branch in which a user may work.
struct REG_DFCF_USUARIO_FILIAL_V08 {
    uint32_t PonteiroFilial;
};
static_assert(sizeof(REG_DFCF_USUARIO_FILIAL_V08) == 4);

class CCFDFDadosUsuarioFilial : public CCFDadosReg<REG_DFCF_USUARIO_FILIAL_V08> {
public:
    DF_CAMPO(PonteiroFilial)
};

// A user. At the login it goes out with name and password, and comes back whole.
struct REG_DFCF_USUARIO_V08 {
    uint32_t PonteiroUsuario;
    uint32_t PonteiroVendedor;
    uint16_t QuantidadeFilialAtiva;
    char Nome[40];
    char Apelido[18];  // the login name
    char Senha[18];
    uint8_t TestarEnter;
    uint8_t UsuarioSupervisor;
    uint8_t Excluido;
    char Reservado[15];
    REG_DFCF_USUARIO_FILIAL_V08* ListaFilialAtiva;
};
static_assert(sizeof(REG_DFCF_USUARIO_V08) == 112);

template <>
struct Blocos<REG_DFCF_USUARIO_V08> {
    using R = REG_DFCF_USUARIO_V08;
    static constexpr std::tuple lista{Filhos{&R::QuantidadeFilialAtiva, &R::ListaFilialAtiva}};
};

class CCFDFDadosUsuario : public CCFDadosComBlocos<CCFDFDadosUsuario, REG_DFCF_USUARIO_V08> {
public:
    CF_OBJETO(CCFDFDadosUsuario)
    DF_CAMPO(PonteiroUsuario)
    DF_CAMPO(PonteiroVendedor)
    DF_CAMPO_TEXTO(Nome)
    DF_CAMPO_TEXTO(Apelido)
    DF_CAMPO_TEXTO(Senha)
    DF_CAMPO(TestarEnter)
    DF_CAMPO(UsuarioSupervisor)
    DF_CAMPO(Excluido)
    CF_LISTA(FilialAtiva, CCFDFDadosUsuarioFilial)

    static constexpr std::tuple membros{Membro{&Dados::m_FilialAtiva, &Registro::ListaFilialAtiva}};
};
