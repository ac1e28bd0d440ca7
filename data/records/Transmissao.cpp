/*
 * Turns flat records into one byte string and back, following each record's description. Both
 * directions recurse through the blocks in the same order, the record itself and then each block's
 * content, so a change to one side needs the same change on the other. The reader keeps only the
 * unread remainder and shortens it with every read; ExigeFim fits only after the last one.
 */
#include "data/records/Transmissao.h"

namespace {

bool SemPonteiros(const DescricaoRegistro& descricao) {
    return descricao.blocos.empty() && descricao.posicoesReservadas.empty();
}

void ZeraReservados(const DescricaoRegistro& descricao, void* registro) {
    for (const size_t posicao : descricao.posicoesReservadas)
        std::memset(static_cast<std::byte*>(registro) + posicao, 0, sizeof(void*));
}

}  // namespace

void CCFEscritorMensagem::EscreveBytes(const void* bytes, size_t quantidade) {
    if (quantidade != 0)
        m_bytes.append(static_cast<const char*>(bytes), quantidade);
}

void CCFEscritorMensagem::Escreve(const DescricaoRegistro& descricao, const void* registros, size_t quantidade) {
    if (SemPonteiros(descricao))
        return EscreveBytes(registros, quantidade * descricao.tamanho);

    for (size_t i = 0; i < quantidade; ++i) {
        const std::byte* registro = static_cast<const std::byte*>(registros) + i * descricao.tamanho;
        EscreveBytes(registro, descricao.tamanho);
        // Points into m_bytes, which may move on the next append; the patching therefore ends
        // before the recursive calls begin.
        char* copia = m_bytes.data() + m_bytes.size() - descricao.tamanho;
        ZeraReservados(descricao, copia);
        for (const DescricaoBloco& bloco : descricao.blocos)
            bloco.Aponta(copia, bloco.Quantidade(registro), nullptr);
        // Walks the original record, because the copy's pointers are already null.
        for (const DescricaoBloco& bloco : descricao.blocos)
            Escreve(*bloco.elemento, bloco.Dados(registro), bloco.Quantidade(registro));
    }
}

void CCFLeitorMensagem::Exige(size_t quantidade, size_t tamanho) const {
    // Dividing avoids the overflow a product could hit: 100 bytes left and a size of 24 admit 4
    // elements.
    if (quantidade > m_resto.size() / tamanho)
        throw CCFMensagemInvalida("mensagem incompleta");
}

void CCFLeitorMensagem::ExigeFim() const {
    if (!m_resto.empty())
        throw CCFMensagemInvalida("mensagem com bytes a mais");
}

std::string_view CCFLeitorMensagem::LeBytes(size_t quantidade) {
    Exige(quantidade, 1);
    const std::string_view bytes = m_resto.substr(0, quantidade);
    m_resto.remove_prefix(quantidade);
    return bytes;
}

void CCFLeitorMensagem::Le(const DescricaoRegistro& descricao, void* registros, size_t quantidade) {
    Exige(quantidade, descricao.tamanho);
    if (!SemPonteiros(descricao)) {
        for (size_t i = 0; i < quantidade; ++i)
            LeRegistro(descricao, static_cast<std::byte*>(registros) + i * descricao.tamanho);
    } else if (quantidade != 0) {
        const std::string_view bytes = LeBytes(quantidade * descricao.tamanho);
        std::memcpy(registros, bytes.data(), bytes.size());
    }
}

void CCFLeitorMensagem::LeRegistro(const DescricaoRegistro& descricao, std::byte* registro) {
    const std::string_view recebido = LeBytes(descricao.tamanho);
    std::memcpy(registro, recebido.data(), recebido.size());
    ZeraReservados(descricao, registro);
    descricao.Esquece(registro);

    for (const DescricaoBloco& bloco : descricao.blocos) {
        // Counts come from the received bytes, since the record has just forgotten its blocks.
        const size_t quantidade = bloco.Contagem(recebido.data());
        if (quantidade > bloco.contagemMaxima)
            throw CCFMensagemInvalida("contagem negativa");
        // Le checks this as well, but its argument Aloca is evaluated first, so the check has to
        // stand here.
        Exige(quantidade, bloco.elemento->tamanho);
        Le(*bloco.elemento, bloco.Aloca(registro, quantidade), quantidade);
    }
}
