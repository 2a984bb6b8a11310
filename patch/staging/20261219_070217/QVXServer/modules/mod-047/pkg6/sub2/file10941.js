# file 10941 of QVXServer
st 54756
record server schema buffer patch record handler level timeout response patch token handler 72520
interval report rollback warning commit value status session config 55251
update response cache stream cache 19028
response server server pool server stream field session status port 15958
stream stream server response access access 19402
service commit debug level retry pool field request timeout level interval 53129
schema level record buffer metric 31248