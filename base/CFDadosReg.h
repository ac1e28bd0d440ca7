#pragma once

#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>

#include "base/TZQBase.h"
#include "base/Tipos.h"
#include "base/text/CampoTexto.h"

// Root of the data objects that are cleared, copied and compared as values. They hold no lock and share nothing.
// Copying from an object of another kind throws std::bad_cast; comparing with one gives false.
class CCFDadosRegBase : public TZQBaseObject {
public:
    void Limpar() { OnLimpar(); }
    void Copiar(const CCFDadosRegBase* origem) { OnCopiar(origem); }
    bool operator==(const CCFDadosRegBase& outro) const { return OnIgual(&outro); }

    CCFDadosRegBase& operator=(const CCFDadosRegBase& origem) {
        OnCopiar(&origem);
        return *this;
    }

protected:
    CCFDadosRegBase() = default;
    CCFDadosRegBase(const CCFDadosRegBase&) = default;

    virtual void OnLimpar() = 0;
    // Replaces the whole content; `origem` may be this object.
    virtual void OnCopiar(const CCFDadosRegBase* origem) = 0;
    virtual bool OnIgual(const CCFDadosRegBase* outro) const = 0;
};

// A data object that is one interface record, copied and compared byte for byte. A record with texts or child lists
// is held by CCFDadosComBlocos instead.
template <class T>
class CCFDadosReg : public CCFDadosRegBase {
    static_assert(std::is_trivially_copyable_v<T>);

public:
    using Registro = T;

    CCFDadosReg() noexcept { std::memset(&m_reg, 0, sizeof(T)); }
    CCFDadosReg(const CCFDadosReg& origem) noexcept : CCFDadosRegBase(origem) { CopiaRegistro(&origem.m_reg); }
    CCFDadosReg& operator=(const CCFDadosReg& origem) noexcept {
        CopiaRegistro(&origem.m_reg);
        return *this;
    }

    // The record inside the object. The counts and pointers of its variable parts are always zero.
    T& GetDados() { return m_reg; }
    const T& GetDados() const { return m_reg; }

    // Overwrites *destino, which then owns any blocks that were made for it.
    virtual void CopiarPara(T* destino) const { std::memmove(destino, &m_reg, sizeof(T)); }
    // Takes a copy of the content; the blocks of *origem stay with their owner.
    virtual void CopiarDe(const T* origem) { CopiaRegistro(origem); }

protected:
    void OnLimpar() override { std::memset(&m_reg, 0, sizeof(T)); }
    void OnCopiar(const CCFDadosRegBase* origem) override {
        CopiaRegistro(&dynamic_cast<const CCFDadosReg&>(*origem).m_reg);
    }
    bool OnIgual(const CCFDadosRegBase* outro) const override {
        const auto* dados = dynamic_cast<const CCFDadosReg*>(outro);
        return dados != nullptr && std::memcmp(&m_reg, &dados->m_reg, sizeof(T)) == 0;
    }

    alignas(8) T m_reg;

private:
    void CopiaRegistro(const T* origem) { std::memmove(&m_reg, origem, sizeof(T)); }
};

// The same contract for an object that has no record and keeps everything in members of its own.
template <>
class CCFDadosReg<void> : public CCFDadosRegBase {
public:
    CCFDadosReg() = default;
    CCFDadosReg(const CCFDadosReg&) = default;
    CCFDadosReg& operator=(const CCFDadosReg&) noexcept { return *this; }

protected:
    void OnLimpar() override {}
    void OnCopiar(const CCFDadosRegBase*) override {}
    bool OnIgual(const CCFDadosRegBase* outro) const override {
        return dynamic_cast<const CCFDadosReg*>(outro) != nullptr;
    }
};

// Get<Nome> and Set<Nome> over a number field of the record.
#define CF_CAMPO(Nome, campo)                         \
    decltype(Registro::campo) Get##Nome() const {     \
        return m_reg.campo;                           \
    }                                                 \
    void Set##Nome(decltype(Registro::campo) valor) { \
        m_reg.campo = valor;                          \
    }

// Get<Nome> and Set<Nome> over a fixed text field; a longer text is cut.
#define CF_CAMPO_TEXTO(Nome, campo)          \
    std::string Get##Nome() const {          \
        return LeCampo(m_reg.campo);         \
    }                                        \
    void Set##Nome(std::string_view texto) { \
        GravaCampo(m_reg.campo, texto);      \
    }
