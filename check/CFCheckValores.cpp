// The file rules and the field rules of the value checks.

#include "check/CFCheckValores.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "base/dates/CFChaveComposta.h"
#include "base/text/Mensagens.h"
#include "check/TextosVerificacao.h"
#include "data/files/CFArqBuffer.h"
#include "data/files/CFArqDyn.h"
#include "data/files/CFArqEx.h"
#include "data/files/CFGeradorMD5.h"

using namespace Verificacao;
namespace T = TextoVerificacao;

namespace {

// Reads a field of up to eight bytes as a little-endian number, with the bytes above its width
// left at zero: 10 27 in hexadecimal in a two-byte field gives 10000. Of a wider field only the
// first eight bytes count. The copy also spares the field from having to be aligned.
uint64_t LeSemSinal(const uint8_t* registro, Campo campo) {
    uint64_t valor = 0;
    std::memcpy(&valor, registro + campo.inicio, std::min<size_t>(campo.largura, sizeof valor));
    return valor;
}

std::string_view TextoDaFaixa(uint16_t largura) {
    switch (largura) {
        case 8: return T::ForaDaFaixa64;
        case 4: return T::ForaDaFaixa32;
        case 2: return T::ForaDaFaixa16;
        default: return T::ForaDaFaixa8;
    }
}

bool TudoZero(const uint8_t* bytes, size_t quantidade) {
    return std::all_of(bytes, bytes + quantidade, [](uint8_t byte) { return byte == 0; });
}

// The time is packed as hhmmss: 235959 splits into 23, 59 and 59 and passes, while 126000 fails
// because its minutes come to 60. Zero is midnight and passes.
bool HoraValida(uint64_t hora) {
    return hora / 10000 <= 23 && hora % 10000 / 100 <= 59 && hora % 100 <= 59;
}

}  // namespace

// A rule without a level of its own takes the family's text level when it checks a text or a child
// pointer, and is an error otherwise. Any other level is itself the message type, hence the cast.
uint8_t CCFCheckValores::NivelDe(const Regra& regra) const {
    switch (regra.nivel) {
        case Nivel::Padrao:
            return regra.forma == Forma::Texto || regra.forma == Forma::TextoObrigatorio ||
                           regra.forma == Forma::PonteiroFilho
                       ? m_NivelTexto
                       : uint8_t{TipoMensagem::Erro};
        case Nivel::DoTexto: return m_NivelTexto;
        default: return static_cast<uint8_t>(regra.nivel);
    }
}

// For texts that take the record's position and then the label, in that order.
void CCFCheckValores::Reporta(uint8_t nivel, std::string_view formato, std::string_view rotulo) {
    AdicionaMensagem(nivel, FormataMensagem(formato, m_PosicaoRegistro, rotulo));
}

// ---- Files

bool CCFCheckValores::AbreArquivo(CCFArqEx& arquivo, const std::string& nome, uint32_t tamanhoRegistro) {
    const HRESULT hr = arquivo.Abrir(nome, ModoArquivo::Leitura, tamanhoRegistro, Criacao::Nunca);
    if (Succeeded(hr))
        return true;
    ReportaFalhaAbertura(nome, hr);
    return false;
}

void CCFCheckValores::ReportaFalhaAbertura(std::string_view nome, HRESULT hr) {
    AdicionaMensagem(TipoMensagem::Erro, FormataMensagem(T::FalhaAberturaDoArquivo, nome, TextoDaFalha(hr)));
}

void CCFCheckValores::ReportaFalhaAbertura(const CCFArqBuffer& tabela, HRESULT hr) {
    ReportaFalhaAbertura(tabela.GetArquivoNaoAberto(), hr);
}

void CCFCheckValores::VerificaTamanhoArquivo(CCFArqEx& arquivo) {
    // A negative length is taken as zero, so it falls under the empty file below.
    const int64_t tamanho = std::max<int64_t>(arquivo.GetLength(), 0);
    const int64_t registro = arquivo.GetTamanhoRegistro();
    if (tamanho % registro != 0)
        AdicionaMensagem(TipoMensagem::Erro, T::TamanhoNaoMultiplo);
    // A file with one record or less has no data, since data starts at record 1. The two tests are
    // independent: 50 bytes with records of 100 give both messages.
    if (tamanho <= registro)
        AdicionaMensagem(TipoMensagem::Aviso, T::ArquivoVazio);
}

void CCFCheckValores::VerificaRegistroZero(CCFArqEx& arquivo) {
    VerificaTamanhoArquivo(arquivo);
    std::vector<uint8_t> registro(arquivo.GetTamanhoRegistro(), 0);
    // A record zero that cannot be read gets the same message as one with data in it.
    if (Failed(arquivo.Le(0, registro.data())) || !TudoZero(registro.data(), registro.size()))
        AdicionaMensagem(TipoMensagem::Erro, T::RegistroZeroPreenchido);
}

void CCFCheckValores::VerificaArquivo(const std::string& nome, const TabelaRegras& tabela, bool unico) {
    CCFArqEx arquivo(tabela.tamanhoRegistro);
    if (!AbreArquivo(arquivo, nome, tabela.tamanhoRegistro))
        return;
    const ArquivoEmVerificacao emVerificacao(*this, nome);
    // A single-record table keeps its data in record 0, so the rule that record 0 must be blank is
    // not applied to it.
    if (unico) {
        VerificaRegistrosUnico(arquivo, tabela);
    } else {
        VerificaRegistroZero(arquivo);
        VerificaRegistros(arquivo, tabela);
    }
    (void)arquivo.Fechar();
}

void CCFCheckValores::VerificaRegistrosUnico(CCFArqEx& arquivo, const TabelaRegras& tabela) {
    const int64_t quantidade = std::max<int64_t>(arquivo.GetLength(), 0) / tabela.tamanhoRegistro;
    // A wrong count does not stop the check: the rules still run over whatever records there are,
    // from 0 on, and over none when the file is empty.
    if (quantidade != 1)
        AdicionaMensagem(TipoMensagem::Erro, T::SomenteUmRegistro);
    AplicaRegrasDesde(arquivo, tabela, 0, quantidade);
}

bool CCFCheckValores::VerificaRegistros(CCFArqEx& arquivo, const TabelaRegras& tabela) {
    const int64_t quantidade = std::max<int64_t>(arquivo.GetLength(), 0) / tabela.tamanhoRegistro;
    return AplicaRegrasDesde(arquivo, tabela, 1, quantidade);
}

// Applies the table's rules to the records from `primeiro` up to but not including `quantidade`.
// Answers true only when every one of them was read; faults that the rules find do not change the
// answer.
bool CCFCheckValores::AplicaRegrasDesde(CCFArqEx& arquivo, const TabelaRegras& tabela, int64_t primeiro,
                                        int64_t quantidade) {
    std::vector<uint8_t> registro(tabela.tamanhoRegistro);
    bool todos = true;
    for (int64_t i = primeiro; i < quantidade; ++i) {
        // The buffer serves every record, so it is cleared to keep bytes of the previous one out
        // of the next.
        std::fill(registro.begin(), registro.end(), 0);
        // The rules take the position they report from here, so it is set before the read and the
        // rules.
        m_PosicaoRegistro = i;
        if (Failed(arquivo.Le(i, registro.data()))) {
            AdicionaMensagem(TipoMensagem::Erro, FormataMensagem(T::FalhaLeitura, i));
            todos = false;
        } else {
            AplicaRegras(registro.data(), tabela);
        }
        // Also asked after a failed read, so that a file with many unreadable records can end
        // early. The answer is then false even if each record so far was read.
        if (ArquivoEsgotado()) {
            EncerraArquivoEsgotado(quantidade - i - 1);
            return false;
        }
    }
    return todos;
}

// ---- Records and fields

void CCFCheckValores::AplicaRegras(const uint8_t* registro, const TabelaRegras& tabela) {
    for (const Regra& regra : tabela.regras)
        AplicaRegra(registro, tabela.tamanhoRegistro, regra);
}

// Applies one rule to one record. `valor` holds at most the first eight bytes of the field, so the
// forms that check text, digits or reserved areas go back to the record's bytes.
void CCFCheckValores::AplicaRegra(const uint8_t* registro, uint32_t tamanho, const Regra& regra) {
    const uint8_t nivel = NivelDe(regra);
    const uint64_t valor = LeSemSinal(registro, regra.campo);
    switch (regra.forma) {
        case Forma::Faixa:
        case Forma::FaixaSemSinal: VerificaFaixa(registro, regra, regra.forma == Forma::FaixaSemSinal); break;
        // A rule with its own text passes no label, since that text takes only the position and
        // the value.
        case Forma::Conjunto:
            if (!regra.valores.Contem(valor))
                AdicionaMensagem(nivel,
                                 regra.texto.empty()
                                     ? FormataMensagem(T::ValorNaoPermitido, m_PosicaoRegistro, regra.rotulo,
                                                       static_cast<uint32_t>(valor))
                                     : FormataMensagem(regra.texto, m_PosicaoRegistro, static_cast<uint32_t>(valor)));
            break;
        case Forma::Zerado:
            if (valor == 0)
                Reporta(nivel, regra.texto.empty() ? T::CampoZerado : regra.texto, regra.rotulo);
            break;
        // A zero date gets its own message and then still goes through the validity test of the
        // optional form.
        case Forma::DataObrigatoria:
            if (valor == 0)
                Reporta(nivel, T::DataZerada, regra.rotulo);
            [[fallthrough]];
        case Forma::Data:
            if (!CCFDataEx(static_cast<uint32_t>(valor)).EhDataValida())
                Reporta(nivel, T::DataInvalida, regra.rotulo);
            break;
        // Zero passes HoraValida, so a missing time gets only the message for a zero time.
        case Forma::HoraObrigatoria:
            if (valor == 0)
                Reporta(nivel, T::HoraZerada, regra.rotulo);
            [[fallthrough]];
        case Forma::Hora:
            if (!HoraValida(valor))
                Reporta(nivel, T::HoraInvalida, regra.rotulo);
            break;
        case Forma::DataHora:
            // Both halves at zero mean that the moment was not filled in. Once either is set both
            // are required: date 20140315 with time 0 reports the zero time. Such a rule keeps the
            // time's label in `texto` and its field in `outro`.
            if (valor != 0 || LeSemSinal(registro, regra.outro) != 0) {
                AplicaRegra(registro, tamanho, DataObrigatoria(regra.rotulo, regra.campo));
                AplicaRegra(registro, tamanho, HoraObrigatoria(regra.texto, regra.outro));
            }
            break;
        case Forma::MesAno:
            // The first day is added to make a full date to test: 201402 becomes 20140201. Zero
            // means no month and passes.
            if (valor != 0 && !CCFDataEx(static_cast<uint32_t>(valor * 100 + 1)).EhDataValida())
                Reporta(nivel, T::DataInvalida, regra.rotulo);
            break;
        case Forma::Texto:
        case Forma::TextoObrigatorio: {
            // VerificaTexto reports at m_NivelTexto, so the rule's level is lent to it for the
            // call and the family's level put back afterwards, as the next rules depend on it.
            const uint8_t nivelTexto = m_NivelTexto;
            m_NivelTexto = nivel;
            VerificaTexto(registro + regra.campo.inicio, regra.campo.largura, regra.rotulo,
                          regra.forma == Forma::TextoObrigatorio);
            m_NivelTexto = nivelTexto;
            break;
        }
        case Forma::Digitos: {
            const char* texto = reinterpret_cast<const char*>(registro + regra.campo.inicio);
            // strnlen stops at the field's width, because a full field has no terminator. An empty
            // field passes, having no character to refuse.
            const std::string_view lido(texto, strnlen(texto, regra.campo.largura));
            if (!std::ranges::all_of(lido, [](char c) { return c >= '0' && c <= '9'; }))
                AdicionaMensagem(nivel, FormataMensagem(T::TextoNaoNumerico, m_PosicaoRegistro, regra.rotulo, lido));
            break;
        }
        case Forma::Reservado:
            // One rule covers two areas, and a fault in either or both gives a single message. An
            // area of width zero passes.
            if (!TudoZero(registro + regra.campo.inicio, regra.campo.largura) ||
                !TudoZero(registro + regra.outro.inicio, regra.outro.largura))
                AdicionaMensagem(nivel, FormataMensagem(T::FillerPreenchido, m_PosicaoRegistro));
            break;
        case Forma::Selo:
            if (!CCFGeradorMD5::ValidaMD5Registro(registro, tamanho))
                AdicionaMensagem(nivel, FormataMensagem(T::MD5Invalido, m_PosicaoRegistro));
            break;
        // Zero stands for no key here, while under Chave it goes to the same test as any other
        // value.
        case Forma::ChaveOpcional:
            if (valor == 0)
                break;
            [[fallthrough]];
        case Forma::Chave:
            if (!CCFChaveComposta::EhValida(valor))
                AdicionaMensagem(nivel,
                                 FormataMensagem(T::ChaveInvalida, m_PosicaoRegistro, static_cast<int64_t>(valor)));
            break;
        case Forma::Referencia: VerificaReferencia(registro, regra); break;
        case Forma::Bloco: VerificaBloco(registro, regra); break;
        case Forma::PonteiroFilho:
        case Forma::FilhoUnico: VerificaFilho(registro, regra); break;
        case Forma::ChaveTexto:
            // Zero is no text. When the rule gives no text file, the pointer is left unchecked
            // without a message.
            if (valor != 0)
                if (CCFArqDyn* textos = regra.textos(*this))
                    VerificaPonteiroTexto(static_cast<int64_t>(valor), *textos);
            break;
        case Forma::Codigo: regra.codigo(*this, registro); break;
    }
}

void CCFCheckValores::VerificaFaixa(const uint8_t* registro, const Regra& regra, bool semSinal) {
    const uint64_t bruto = LeSemSinal(registro, regra.campo);
    // Only an eight-byte field is compared as signed, and not under FaixaSemSinal. Narrower fields
    // are not sign-extended when read, so FF FF in two bytes is 65535 and not -1, and their limits
    // must not be negative.
    const bool fora = semSinal || regra.campo.largura < 8
                          ? bruto < static_cast<uint64_t>(regra.minimo) || bruto > static_cast<uint64_t>(regra.maximo)
                          : static_cast<int64_t>(bruto) < regra.minimo || static_cast<int64_t>(bruto) > regra.maximo;
    if (!fora)
        return;
    const uint8_t nivel = NivelDe(regra);
    if (!regra.texto.empty()) {
        AdicionaMensagem(nivel, FormataMensagem(regra.texto, m_PosicaoRegistro, static_cast<uint32_t>(bruto)));
    } else if (regra.campo.largura == 8) {
        AdicionaMensagem(nivel, FormataMensagem(T::ForaDaFaixa64, m_PosicaoRegistro, regra.rotulo,
                                                static_cast<int64_t>(bruto), regra.minimo, regra.maximo));
    } else {
        AdicionaMensagem(nivel, FormataMensagem(TextoDaFaixa(regra.campo.largura), m_PosicaoRegistro, regra.rotulo,
                                                static_cast<uint32_t>(bruto), static_cast<uint32_t>(regra.minimo),
                                                static_cast<uint32_t>(regra.maximo)));
    }
}

void CCFCheckValores::VerificaTexto(const uint8_t* campo, size_t largura, std::string_view rotulo, bool obrigatorio) {
    // The two tests are independent: a required field that starts with zero but has data further
    // on gives both messages.
    if (obrigatorio && largura > 0 && campo[0] == 0)
        Reporta(m_NivelTexto, T::TextoObrigatorio, rotulo);
    // A text may fill its field with no terminator. Once there is one, the rest must be zero: A,
    // B, 0, C in four bytes is reported, and A, B, 0, 0 is not.
    const uint8_t* fim = std::find(campo, campo + largura, uint8_t{0});
    if (fim != campo + largura && !TudoZero(fim, static_cast<size_t>(campo + largura - fim)))
        Reporta(m_NivelTexto, T::DadosAposFimDoTexto, rotulo);
}

void CCFCheckValores::VerificaBloco(const uint8_t* registro, const Regra& regra) {
    const auto primeiro = static_cast<uint32_t>(LeSemSinal(registro, regra.campo));
    const auto quantidade = static_cast<uint32_t>(LeSemSinal(registro, regra.outro));
    if (primeiro == 0 || quantidade == 0) {
        CCFArqEx nenhum;
        VerificaBlocoRegistros(primeiro, quantidade, nenhum, regra.rotulo);
        return;
    }
    if (CCFArqEx* filho = regra.filho(*this))
        VerificaBlocoRegistros(primeiro, quantidade, *filho, regra.rotulo);
}

void CCFCheckValores::VerificaFilho(const uint8_t* registro, const Regra& regra) {
    const auto posicao = static_cast<uint32_t>(LeSemSinal(registro, regra.campo));
    // Zero means that the record has no child.
    if (posicao == 0)
        return;
    CCFArqEx* filho = regra.filho(*this);
    // Without a child file there is nothing to compare with, and no message is given.
    if (filho == nullptr)
        return;
    // Checked as a block of one record, so a position past the end is reported as a failed read
    // and always as an error, whatever the rule's level.
    if (regra.forma == Forma::FilhoUnico) {
        VerificaBlocoRegistros(posicao, 1, *filho, regra.rotulo);
        return;
    }
    // Data records count from 1: only a position past the last one fails to be read.
    if (posicao > std::max<int64_t>(filho->GetQuantidadeRegistros(), 0))
        AdicionaMensagem(NivelDe(regra), FormataMensagem(T::CampoInvalido, m_PosicaoRegistro, regra.rotulo, posicao));
}

// A block is a first position and a count, and both must be zero or neither. A position without a
// count and a count without a position each get their own message; both at zero is an empty block
// and passes.
void CCFCheckValores::VerificaBlocoRegistros(uint32_t primeiro, uint32_t quantidade, CCFArqEx& filho,
                                             std::string_view rotulo) {
    if (primeiro != 0 && quantidade == 0) {
        AdicionaMensagem(TipoMensagem::Erro, FormataMensagem(T::CampoInvalido, m_PosicaoRegistro, rotulo, primeiro));
        return;
    }
    if (primeiro == 0) {
        if (quantidade != 0)
            AdicionaMensagem(TipoMensagem::Erro,
                             FormataMensagem(T::QuantidadeForaDaFaixa, m_PosicaoRegistro, rotulo, quantidade));
        return;
    }
    // Only a position past the file's records fails to be read, and so does every one after it.
    const int64_t existentes = std::max<int64_t>(filho.GetQuantidadeRegistros(), 0);
    // Taken in 64 bits, as a damaged position and count could overflow 32.
    const int64_t ultimo = int64_t{primeiro} + quantidade - 1;
    // With first 8, count 5 and 10 records in the file, the last is 12 and the first failure is
    // max(8, 11) = 11, so 11 and 12 are reported. A block that fits has its last position before
    // the first failure and reports nothing. The limit of kMaximoFalhasBloco keeps a damaged count
    // from flooding the report.
    const int64_t primeiraFalha = std::max<int64_t>(primeiro, existentes + 1);
    for (int64_t posicao = primeiraFalha; posicao <= ultimo && posicao < primeiraFalha + kMaximoFalhasBloco; ++posicao)
        AdicionaMensagem(TipoMensagem::Erro, FormataMensagem(T::FalhaLeitura, posicao));
}
