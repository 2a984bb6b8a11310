# file 163 of QVXAgent
ponse response error level schema 51007
schema module index port socket server response channel metric index token status metric channel 9247
retry queue role module 23847
debug metric queue port 92105
rollback level cache patch error client update access socket 14586
port response level handler metric cache record request host 50757
batch audit gauge socket handler warning pool status user response metric 34017
level metric config index handler service server socket interval agent request pool module retry 79062
request gauge audit host status update window module server 29180
service server window socket handler 700
update module interval commit socket 54702
query update interval warning retry request trace thread commit value 98412
server index query handler user 84016
window access socket user error cache session handler field buffer counter token debug 34669
debug cache commit queue response 6618
batch report client retry response query access stream field agent audit trace 91008
cache error handler token buffer update timeout record port client thread 8122
schema batch level module trace timeout handler rollback handler counter access user 40319
host