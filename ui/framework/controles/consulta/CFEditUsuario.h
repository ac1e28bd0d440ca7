#pragma once

#include <source_location>

#include "data/records/CFArray.h"
#include "data/records/empresa/CFDadosUsuario.h"
#include "ui/framework/controles/consulta/CFEditConsulta.h"

// The box for a user by nickname. Several users may share one, so the box keeps the user chosen, and lets the user pick
// among the homonyms of a typed nickname. A failed search is fatal, except that of a typed nickname, which finds none.
class CCFEditUsuario : public CCFEditConsulta {
public:
    CCFEditUsuario();

    // The branch whose users are searched.
    void SetPonteiroFilial(uint32_t filial) { m_filial = filial; }

    // 0 clears the box, and keeps the user chosen, whom that user's position shows again.
    void SetPosicao(uint32_t posicao);
    // The chosen user's position, 0 unless the nickname was checked; `usuario` gets the user, or an empty one.
    uint32_t GetPosicao(CCFDadosUsuario* usuario = nullptr);

protected:
    HRESULT BuscaUsuario(CCFArray<CCFDadosUsuario>* lista, bool porApelido);

    HRESULT OnInicializa() override;
    void OnConsulta() override;
    bool Existe(const std::string& texto) override;
    std::string GetStaticText() override;
    void MandaMensagem() override;

private:
    // Makes the only user of the list, or the one that the user picks among several, the chosen one.
    bool Escolhe(CCFArray<CCFDadosUsuario>& lista);
    void Confere(HRESULT hr, int32_t local, std::source_location origem = std::source_location::current());

    CCFDadosUsuario m_usuario;
    uint32_t m_filial = 0;
};
