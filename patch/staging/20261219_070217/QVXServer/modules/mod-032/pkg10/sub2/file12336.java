# file 12336 of QVXServer
etry rollback user audit user retry server interval record metric client token 8487
port update config server 98779
server audit role level cache record table trace request config timeout token module index 73048
gauge metric request report session patch config patch config field 45653
socket gauge schema token update session query 