# file 4644 of QVXServer
82278
retry error server table timeout update 93520
value level error update debug host value commit 95196
pool audit schema config field query 9391
config counter field agent level batch agent warning socket value update thread 49092
role gauge error client response queue counter module value value trace response 40307
error field service thread 23652
level module patch timeout buffer batch socket level 99652
host