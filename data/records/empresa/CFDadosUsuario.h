#pragma once

#include "data/records/CFDadosComBlocos.h"
#include "data/records/empresa/CFDadosUsuarioFilial.h"

#pragma pack(push, 4)

// A user of the ERP, and so of this system.
struct _REG_CF_USUARIOPS {
    uint32_t ulPonteiroUsuario;
    uint32_t ulPonteiroTalvoUsuario;
    uint32_t ulPonteiroTalvoVendedor;
    uint32_t ulPonteiroVendedor;  // the seller linked to the user
    uint16_t usQuantidadeFiliais;
    char szApelido[18];  // login name
    char szNome[40];
    char szSenha[18];
    uint8_t cTestarEnter;  // a preference kept in the ERP
    uint8_t cUsuarioSupervisor;
    char cFiller[48];
    _REG_CF_USUARIO_FILIALPS* pListaFiliais;
    void* pFillerPtr;
};
static_assert(sizeof(_REG_CF_USUARIOPS) == 160);

// Zero or empty does not restrict. Login name and password match without regard to case.
struct _REG_CF_FILTRO_USUARIOPS {
    uint32_t ulPonteiroUsuario;
    uint32_t ulPonteiroTalvoUsuario;
    uint32_t ulPonteiroFilial;  // users who may work in this branch
    char szApelido[18];
    char szSenha[18];       // used only with cValidarLogin
    uint8_t cValidarLogin;  // login name and password must both match, even when empty
    uint8_t cLerExcluidos;  // deleted users pass too
    char cFiller[22];
};
static_assert(sizeof(_REG_CF_FILTRO_USUARIOPS) == 72);

struct _REG_CF_LISTA_USUARIOPS {
    uint32_t ulQuantidade;
    char cFiller[4];
    _REG_CF_USUARIOPS* pLista;
    void* pFiller;
};
static_assert(sizeof(_REG_CF_LISTA_USUARIOPS) == 24);

#pragma pack(pop)

template <>
struct Blocos<_REG_CF_USUARIOPS> {
    using R = _REG_CF_USUARIOPS;
    static constexpr std::tuple lista{Filhos{&R::usQuantidadeFiliais, &R::pListaFiliais}};
};

template <>
struct Blocos<_REG_CF_LISTA_USUARIOPS> : BlocosDeLista<_REG_CF_LISTA_USUARIOPS> {};

class CCFDadosUsuario : public CCFDadosComBlocos<CCFDadosUsuario, _REG_CF_USUARIOPS> {
public:
    CF_OBJETO(CCFDadosUsuario)
    CF_CAMPO(PonteiroUsuario, ulPonteiroUsuario)
    CF_CAMPO(PonteiroTalvoUsuario, ulPonteiroTalvoUsuario)
    CF_CAMPO(PonteiroTalvoVendedor, ulPonteiroTalvoVendedor)
    CF_CAMPO(PonteiroVendedor, ulPonteiroVendedor)
    CF_CAMPO_TEXTO(Apelido, szApelido)
    CF_CAMPO_TEXTO(Nome, szNome)
    CF_CAMPO_TEXTO(Senha, szSenha)
    CF_CAMPO(TestarEnter, cTestarEnter)
    CF_CAMPO(UsuarioSupervisor, cUsuarioSupervisor)
    CF_LISTA(FilialAtiva, CCFDadosUsuarioFilial)

    static constexpr std::tuple membros{Membro{&Dados::m_FilialAtiva, &Registro::pListaFiliais}};
};
