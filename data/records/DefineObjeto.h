/*
 * Moves data objects to and from flat records, driven by the membros tuple that each class
 * declares. Simple fields travel with the base record, while each tuple entry picks an overload: a
 * Membro writes or reads its block, a bare member pointer has none. Comparing walks the same
 * tuple, so a member left out of it does not count. The macros at the end instantiate the
 * templates, so each class needs one of them in exactly one source file.
 */
#pragma once

// The bodies behind CFDadosComBlocos.h. Included only by the source files that define data objects.

#include "data/records/CFDadosComBlocos.h"

namespace detalhe {

template <class D, class M>
M D::*PonteiroDoMembro(M D::*membro) {
    return membro;
}

template <class D, class M, class R, class B>
M D::*PonteiroDoMembro(Membro<D, M, R, B> ligacao) {
    return ligacao.membro;
}

template <class D, class M, class R>
void EscreveMembro(const D&, M D::*, R&) {}

template <class D, class R, class B>
void EscreveMembro(const D& dados, Membro<D, std::string, R, B> ligacao, R& destino) {
    DefineTexto(destino, ligacao.bloco, dados.*ligacao.membro);
}

template <class D, class E, class R, class P>
void EscreveMembro(const D& dados, Membro<D, CCFArray<E>, R, P*> ligacao, R& destino) {
    CopiarListaPara(destino, ligacao.bloco, dados.*ligacao.membro);
}

// A member without a block has nothing in the record to read, so it falls back to empty; otherwise
// a reused object would keep its old value.
template <class D, class M, class R>
void LeMembro(D& dados, M D::*membro, const R&) {
    dados.*membro = M{};
}

template <class D, class R, class B>
void LeMembro(D& dados, Membro<D, std::string, R, B> ligacao, const R& origem) {
    dados.*ligacao.membro = LeTexto(origem, ligacao.bloco);
}

template <class D, class E, class R, class P>
void LeMembro(D& dados, Membro<D, CCFArray<E>, R, P*> ligacao, const R& origem) {
    CopiarListaDe(LeLista(origem, ligacao.bloco), &(dados.*ligacao.membro));
}

}  // namespace detalhe

template <class D, class R>
void CCFDadosComMembros<D, R>::OnLimpar() {
    static_cast<D&>(*this) = D();
}

template <class D, class R>
void CCFDadosComMembros<D, R>::OnCopiar(const CCFDadosRegBase* origem) {
    // The reference cast throws std::bad_cast when the source is of another class, before anything
    // is assigned.
    static_cast<D&>(*this) = dynamic_cast<const D&>(*origem);
}

template <class D, class R>
bool CCFDadosComMembros<D, R>::OnIgual(const CCFDadosRegBase* outro) const {
    // The pointer cast yields null for null or another class, which makes the objects unequal
    // instead of throwing.
    const D* segundo = dynamic_cast<const D*>(outro);
    if (segundo == nullptr || !CCFDadosReg<R>::OnIgual(outro))
        return false;
    const auto igual = [&](auto membro) { return static_cast<const D&>(*this).*membro == segundo->*membro; };
    return std::apply([&](auto... membros) { return (igual(detalhe::PonteiroDoMembro(membros)) && ...); }, D::membros);
}

template <class D, class R>
void CCFDadosComBlocos<D, R>::CopiarPara(R* destino) const {
    CCFDono<R> dono;
    R& registro = dono;
    CCFDadosReg<R>::CopiarPara(&registro);
    // Must run before the members are written, for afterwards it would drop the blocks they
    // attach.
    Descreve<R>().Esquece(&registro);
    std::apply([&](auto... membros) { (detalhe::EscreveMembro(static_cast<const D&>(*this), membros, registro), ...); },
               D::membros);
    // The destination is touched only here; if a member throws, it stays as it was.
    dono.Entrega(destino);
}

template <class D, class R>
void CCFDadosComBlocos<D, R>::CopiarDe(const R* origem) {
    CCFDadosReg<R>::CopiarDe(origem);
    Descreve<R>().Esquece(&this->m_reg);
    std::apply([&](auto... membros) { (detalhe::LeMembro(static_cast<D&>(*this), membros, *origem), ...); },
               D::membros);
}

#define CF_DEFINE_COPIAS(Classe)                            \
    Classe::Classe() = default;                             \
    Classe::Classe(const Classe&) = default;                \
    Classe::Classe(Classe&&) noexcept = default;            \
    Classe& Classe::operator=(const Classe&) = default;     \
    Classe& Classe::operator=(Classe&&) noexcept = default; \
    Classe::~Classe() = default

#define CF_DEFINE_OBJETO(Classe)                                 \
    template class CCFDadosComMembros<Classe, Classe::Registro>; \
    template class CCFDadosComBlocos<Classe, Classe::Registro>;  \
    CF_DEFINE_COPIAS(Classe)

#define CF_DEFINE_OBJETO_SEM_REGISTRO(Classe)  \
    template class CCFDadosComMembros<Classe>; \
    CF_DEFINE_COPIAS(Classe)

// The bodies of CopiarPara and CopiarDe for an object whose text block carries a name behind its text, as
// DefineTextoENome says.
template <class D, class R, class B, size_t N>
void CopiarTextoENomePara(const D& dados, std::string D::*texto, std::string D::*nome, B R::*bloco,
                          char (R::*reservado)[N], R* destino) {
    // Both texts are emptied in a copy so that the general path attaches neither, and
    // DefineTextoENome then fills the block once.
    D semTextos = dados;
    (semTextos.*texto).clear();
    (semTextos.*nome).clear();
    CCFDono<R> registro;
    // The qualified name bypasses virtual dispatch; a plain call would reach an override in D,
    // which may be the caller, and recurse.
    semTextos.CCFDadosComBlocos<D, R>::CopiarPara(&registro);
    if (const size_t bytesNome = DefineTextoENome(&registro, BlocoDe(bloco), dados.*texto, dados.*nome); bytesNome != 0)
        GuardaTamanhoNome(registro.*reservado, bytesNome);
    registro.Entrega(destino);
}

template <class D, class R, class B, size_t N>
void CopiarTextoENomeDe(D& dados, std::string D::*nome, B R::*bloco, char (R::*reservado)[N], const R* origem) {
    dados.CCFDadosComBlocos<D, R>::CopiarDe(origem);
    // Reads from origem, since CopiarDe has just made the object's own record forget its blocks.
    dados.*nome = LeNomeAposTexto(origem, BlocoDe(bloco), LeTamanhoNome(origem->*reservado));
    // The length of a name belongs to the record's crossing, not to the object, which compares as the one that was
    // written; reserved bytes that name nothing stay as they came.
    if (!(dados.*nome).empty())
        GuardaTamanhoNome(dados.GetDados().*reservado, 0);
}
