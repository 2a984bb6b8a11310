# file 1713 of QVXServer
82863
channel response queue response port pool report value user table service 26310
config interval batch agent response timeout agent module role stream error 81084
client service trace port timeout channel record counter level port server config update field 45525
config service handler stream client schema update audit query batch cache error token timeout 50658
response level rollback audit patch metric response trace handler 67012
thread buffer error session commit window server status server trace config socket 65382
buffer request buffer record 77569
thread debug host port stream client request module port user handler channel queue thread 47567
config host record interval cache queue retry counter socket debug server response 39309
level buffer host commit config error error counter 54694
rollback rollback record warning module user retry 88453
record agent agent channel cache token ga