/*
 * Checks the records shared by all areas, chiefly how their texts behave at the limits of a field
 * or a count. An error goes from CCFDadosErro into its interface record, through a message writer
 * and reader, and back by CopiarDe. Message and file name share one block, each with its
 * terminator, and the record's reserved bytes give the length of the name. The block's count has
 * 16 bits, so both texts and their terminators have to fit in 65,535 bytes.
 */
#include "base/CFDadosInicializa.h"
#include "data/records/CFDadosErro.h"
#include "data/records/CFDadosTipoMensagem.h"
#include "data/records/RegistrosComuns.h"
#include "data/records/Transmissao.h"
#include "tests/data/records/RecordSuites.h"

using namespace std::string_literals;

RECORD_SUITE(Comuns, DataObjectTest, CCFDadosInicializa, CCFDadosErro, CCFDadosTipoMensagem);
RECORD_SUITE(Comuns, WireFormTest, _REG_CF_RETORNO_ERROPS, _REG_CF_TEXTOPS, _REG_CF_LISTA_BYTESPS,
             _REG_CF_FUNCAO_GENERICAPS, _REG_CF_PONTEIROSPS, _REG_CF_LISTA_CHAVE_COMPOSTAPS, _REG_CF_TIPO_MENSAGEMPS,
             _REG_CF_LISTA_TIPO_MENSAGEMPS);

TEST(FixedText, IsCutToFitAndNeverReadPastItsEnd) {
    CCFDadosInicializa data;
    // Four bytes of 'A', none of them zero, so that a read running on into this number would bring
    // letters with it.
    data.SetUsuario(0x41414141);
    data.SetEmpresa(std::string(30, 'x'));
    EXPECT_EQ(data.GetEmpresa(), std::string(23, 'x'));

    // Replaces the terminator by hand. The text must then end with the 24 bytes of the field,
    // since no zero byte is left to stop at.
    data.GetDados().szEmpresa[23] = 'x';
    EXPECT_EQ(data.GetEmpresa(), std::string(24, 'x'));

    CCFDadosInicializa fresh;
    fresh.SetUsuario(0x41414141);
    fresh.SetEmpresa("a");
    data.SetEmpresa("a");
    EXPECT_TRUE(data == fresh) << "the longer text left a tail";
}

TEST(TextBlock, IsTerminatedWhateverThePeerSent) {
    CCFEscritorMensagem writer;
    // A record written by hand: the leading 3 is the low byte of the count, and all that follows,
    // the pointer included, is zero.
    writer.EscreveBytes(std::string("\3").append(sizeof(_REG_CF_TEXTOPS) - 1, '\0').data(), sizeof(_REG_CF_TEXTOPS));
    // Three bytes more than the count announces, and no terminator. The reader has to take "abc"
    // and close it by itself.
    writer.EscreveBytes("abcdef", 6);

    const auto text = CCFLeitorMensagem(writer.Bytes()).Le<_REG_CF_TEXTOPS>();
    EXPECT_EQ(LeTexto(text, &_REG_CF_TEXTOPS::pListaBytes), "abc");
}

TEST(DadosErro, TheCountIncludesTheTerminatorAndALongTextIsCut) {
    // 65,534 characters and a terminator just fill the 16-bit count. One character more is cut
    // off, and an empty text has a count of 0 and no block.
    for (const auto& [length, count] :
         {std::pair{0, 0}, {3, 4}, {65'534, 65'535}, {65'535, 65'535}, {70'000, 65'535}}) {
        CCFDadosErro error;
        error.SetAvisoPersonalizado(std::string(length, 'a'), 7);
        const CCFDono<_REG_CF_RETORNO_ERROPS> record(error);
        EXPECT_EQ(record.usQtdBytesMensagem, count);
        EXPECT_EQ(record.pregMensagem == nullptr, count == 0);
        EXPECT_EQ(LeTexto(record, &_REG_CF_RETORNO_ERROPS::pregMensagem), std::string(std::min(length, 65'534), 'a'));
    }
}

// The file crosses after the message's terminator, so that a reader of an older build, which stops there, still reads
// the message alone; and one of this build reads an older record as naming no file.
TEST(DadosErro, CarriesTheFileBehindTheMessageWhereAnOlderReaderStops) {
    const std::string path = "/dados/LOJA/CFVERSAO.DAT";
    // messageRead is how much of the message is left. The name is kept whole and the message gives
    // way: path has 24 characters, so 65,509 of the message remain, and 65,509 + 1 + 24 + 1 is
    // 65,535.
    const struct {
        std::string message, file;
        size_t messageRead;
    } cases[] = {
        {"Falhou.", path, 7},
        {"", path, 0},
        {"Falhou.", "", 7},
        {std::string(70'000, 'a'), path, 65'534 - path.size() - 1},
    };
    for (const auto& c : cases) {
        CCFDadosErro error;
        error.SetErro(Falha(16021), CodigoServidor::Mestre);
        error.SetMensagemErro(c.message);
        error.SetArquivoErro(c.file);
        CCFEscritorMensagem writer;
        // The temporary owner lives until the end of this statement, so its blocks are still there
        // while the writer copies them.
        writer.Escreve<_REG_CF_RETORNO_ERROPS>(CCFDono<_REG_CF_RETORNO_ERROPS>(error));
        const auto record = CCFLeitorMensagem(writer.Bytes()).Le<_REG_CF_RETORNO_ERROPS>();
        // This is what a reader sees that stops at the first terminator; with an empty message the
        // block begins with that terminator.
        EXPECT_EQ(LeTexto(record, &_REG_CF_RETORNO_ERROPS::pregMensagem), c.message.substr(0, c.messageRead));

        CCFDadosErro read;
        read.CopiarDe(&record);
        EXPECT_EQ(read.GetMensagemErro(), c.message.substr(0, c.messageRead));
        EXPECT_EQ(read.GetArquivoErro(), c.file);
        EXPECT_EQ(read.GetHr(), Falha(16021));
    }

    // As a caller of the record writes it, carelessly or not: a name is taken only where the record's reserved bytes
    // say that it holds one and its count agrees, so a count larger than the block is never read past.
    const struct {
        std::string block;
        size_t count;
        uint16_t nameBytes;
        std::string file;
    } records[] = {
        {"Falhou.\0"s, 8, 0, ""},
        {"Falhou.\0CFX.DAT\0"s, 16, 7, "CFX.DAT"},
        {"Falhou.\0CFX.DAT\0"s, 16, 0, ""},
        {"Falhou.\0CFX.DAT"s, 15, 7, ""},
        {"Falhou.\0"s, 60'000, 0, ""},
        {"Falhou.\0"s, 60'000, 7, ""},
        {"Falhou.\0CFX.DAT\0"s, 60'000, 7, ""},
    };
    for (const auto& r : records) {
        CCFDono<_REG_CF_RETORNO_ERROPS> record;
        record.usQtdBytesMensagem = static_cast<uint16_t>(r.count);
        // Copied byte by byte, as the filler is a plain array and not a 16-bit field.
        std::memcpy(record.cFiller, &r.nameBytes, sizeof r.nameBytes);
        // Allocated with the function of the records themselves, since the owner frees this block
        // when the loop turn ends.
        record.pregMensagem = static_cast<char*>(detalhe::AlocaMemoria(r.block.size(), 1));
        std::memcpy(record.pregMensagem, r.block.data(), r.block.size());
        CCFDadosErro read;
        read.CopiarDe(&record);
        EXPECT_EQ(read.GetMensagemErro(), "Falhou.") << &r - records;
        EXPECT_EQ(read.GetArquivoErro(), r.file) << &r - records;
        record.usQtdBytesMensagem = static_cast<uint16_t>(r.block.size());  // as the block that its owner frees
    }
}

TEST(DadosErro, EachKindOfResultKeepsWhatItDoesNotName) {
    CCFDadosErro error;
    error.SetErro(E_FAIL, CodigoServidor::PVDAV);
    // Turns the error into a question with its own code and field, while the result and the server
    // set before stay.
    error.SetQuestionamento(398, 4);
    EXPECT_EQ(error.GetTipoErro(), 1);
    EXPECT_EQ(error.GetHr(), E_FAIL);
    EXPECT_EQ(error.GetCodigoServidor(), 1157u);

    // The other way round: the kind, the result and the server are replaced, and the code and
    // field of the question remain.
    error.SetErro(E_POINTER, CodigoServidor::Mestre);
    EXPECT_EQ(error.GetTipoErro(), 2);
    EXPECT_EQ(error.GetCodigoErro(), 398u);
    EXPECT_EQ(error.GetCampoErro(), 4);
}
